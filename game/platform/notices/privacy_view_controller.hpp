#pragma once

#include "engine/engine.hpp"

namespace engine {
class Opacity;
class Sound;
}  // namespace engine

/// Asks once, in the first menu after the benchmark, that the privacy terms be accepted.
class PrivacyViewController final : public engine::Component {
public:
    static void Describe(engine::Type<PrivacyViewController>& type);

    void ShowPanel(bool shown);
    void Confirm();
    void OpenLink();

    std::string m_Link;
    engine::Ref<engine::Opacity> m_CanvasGroup;
    engine::Ref<engine::Sound> m_AcceptSound;

private:
    static constexpr const char* kConfirmedKey = "PPConfirmed";

    static void MuteMusic();
    static void UnmuteMusic();

    void OnCreate() override { ShowPanel(false); }
    void OnStart() override;
    // The scene may end while the sound of accepting still plays.
    void OnDestroy() override;

    engine::Routine BehaviorOnAccept();
};
