#pragma once

#include "engine/ui/label.hpp"
#include "game/foundation/services/service.hpp"

namespace Game::UI {

/// A tooltip that sits diagonally beside an element, towards the middle of the screen.
class UIDescriptor final : public engine::Component {
public:
    static void Describe(engine::Type<UIDescriptor>& type);
    static engine::Ref<UIDescriptor> Instance() { return Service<UIDescriptor>::Registered(); }

    /// `seconds` are real ones.
    void ShowInfo(engine::Ref<engine::Box> element, const std::string& description, float seconds);
    void HideInfo();

    engine::Ref<engine::Object> Container;
    engine::Ref<engine::Label> DescriptionText;

private:
    void OnCreate() override { Service<UIDescriptor>::Register(this); }
    void OnDisable() override { HideInfo(); }

    void PlaceBeside(const engine::Box& element);
    engine::Routine HideAfter(float seconds);

    engine::RoutineHandle timer;
};

}  // namespace Game::UI
