#pragma once

#include "engine/engine.hpp"
#include "engine/physics/listeners.hpp"

namespace Game::Mission {

/// A zone that tells when the player walks in. One that fires once stays shut until it is reset.
class TriggerPoint final : public engine::Component, public engine::TriggerListener {
public:
    static void Describe(engine::Type<TriggerPoint>& type);

    static constexpr float kResetSeconds = 5;

    /// Opens it again after a while.
    void Reset();

    bool m_Once = true;
    bool triggered = false;
    engine::Signal<> m_OnCharacterEnter;
    engine::Signal<> m_OnTriggerReset;

private:
    void OnEnable() override;
    void OnTriggerBegin(engine::Collider& other) override;
    void OnReset();

    engine::Ref<engine::Collider> m_Collider;
};

}  // namespace Game::Mission
