#pragma once

#include "engine/engine.hpp"

namespace Game::Events {

class GameEventListener;

/// An event that designers make as an asset, so that whoever raises it need not know who answers.
class GameEvent final : public engine::Asset {
public:
    static void Describe(engine::Type<GameEvent>& type);

    /// The listener that registered last answers first.
    void Raise();
    void RegisterListener(engine::Ref<GameEventListener> listener);
    void UnregisterListener(engine::Ref<GameEventListener> listener);

private:
    std::vector<engine::Ref<GameEventListener>> eventListeners;
};

/// Answers a `GameEvent` with bound calls while it is enabled.
class GameEventListener final : public engine::Component {
public:
    static void Describe(engine::Type<GameEventListener>& type);

    void OnEventRaised() { Response(); }

    engine::Ref<GameEvent> Event;
    engine::CallList Response;

private:
    void OnEnable() override { Event->RegisterListener(this); }
    void OnDisable() override { Event->UnregisterListener(this); }
};

}  // namespace Game::Events
