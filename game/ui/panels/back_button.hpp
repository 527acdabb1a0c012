#pragma once

#include "engine/engine.hpp"
#include "engine/ui/controls.hpp"

/// Marks a button that leads back out of a panel.
class BackButton final : public engine::Component {
public:
    static void Describe(engine::Type<BackButton>& type);
    static void ChangeBackButtonsStatus(bool active) { *BackButtonsActive = active; }

    static inline engine::PerRun<bool> BackButtonsActive{true};

private:
    void OnCreate() override { _button = Find<engine::PushButton>(); }

    engine::Ref<engine::PushButton> _button;
};
