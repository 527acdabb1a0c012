#pragma once

#include "game/foundation/services/service.hpp"

namespace engine {
class Label;
class Picture;
}  // namespace engine

namespace Game::UI {

/// A pulsing warning.
class DangerIndicator final : public engine::Component {
public:
    static void Describe(engine::Type<DangerIndicator>& type);
    static engine::Ref<DangerIndicator> Instance() { return Service<DangerIndicator>::Found(); }

    /// A warning that is already shown keeps its message.
    void Activate(const std::string& message);
    void Deactivate();

    engine::Ref<engine::Object> Panel;
    engine::Ref<engine::Label> Text;
    /// Seconds for one rise or fall.
    float Duration = 1;
    float MaxAlpha = 1;
    float MinAlpha = 0;
    bool IsActive = false;

private:
    void OnCreate() override;
    void OnFrame() override;

    engine::Ref<engine::Picture> image;
    bool increase = true;
};

}  // namespace Game::UI
