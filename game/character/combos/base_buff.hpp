#pragma once

#include "engine/engine.hpp"

class BaseFX;

namespace Game::Character {

/// A timed buff with stacks and an optional visual effect.
class BaseBuff : public engine::Component {
public:
    static void Describe(engine::Type<BaseBuff>& type);

    /// Adds a stack while there is room, and begins or prolongs the time.
    virtual void StartEffect();
    /// Clears the stacks, and so puts back what they changed, also when it was not running.
    virtual void StopEffect();
    bool IsActive() const { return effectIsActive; }
    int CurrStacks() const { return currStacks; }

    bool DebugLog = false;
    int MaxStacks = 1;
    /// Seconds; 0 runs until it is stopped.
    float EffectDuration = 5;
    /// Starting it again adds to the time that is left.
    bool StackableDuration = false;
    engine::Ref<BaseFX> VFX;

protected:
    void OnStart() override;
    void OnStep() override;

    virtual void AddStackEffect() {}
    virtual void ClearStacksEffects() {}

    float activationTime = 0;
    bool effectIsActive = false;
    /// Game time; 0 is none.
    float timeToStop = 0;
    int currStacks = 0;
};

}  // namespace Game::Character
