#pragma once

#include "game/foundation/graphs/node_graph.hpp"

namespace Game::Mission::Boss {

class StateController;

/// One frame's work of a boss in a state. Shared by every boss: all that belongs to one lives on its controller.
class Action : public engine::Asset {
public:
    static void Describe(engine::Type<Action>& type);
    virtual void Act(StateController& controller) = 0;
};

/// A question that a state asks its boss every frame to choose where it goes next.
class Decision : public engine::Asset {
public:
    static void Describe(engine::Type<Decision>& type);
    virtual bool Decide(StateController& controller) = 0;
};

/// A node of a boss's graph: what the boss does while in it, and where it may go.
class State final : public GraphNode {
public:
    static void Describe(engine::Type<State>& type);

    /// What flows into the input port.
    struct Connection {
        static void Describe(engine::Type<Connection>& type);
    };

    /// Tried in order; the answer picks a state, or none to try the next.
    struct Transition {
        static void Describe(engine::Type<Transition>& type);

        engine::Ref<Decision> decision;
        std::weak_ptr<State> trueState;
        std::string truePortName;
        std::weak_ptr<State> falseState;
        std::string falsePortName;
    };

    static constexpr const char* kEnterPort = "enter";

    /// The actions in order, then the transitions until one picks a state.
    void UpdateState(StateController& controller);
    void OnConnectionsChanged() override;

    std::vector<engine::Ref<Action>> actions;
    std::vector<Transition> transitions;
    engine::Color sceneGizmoColor = engine::kWhite;
};

/// The state graph of a boss.
class AIGraph final : public NodeGraph {
public:
    static void Describe(engine::Type<AIGraph>& type);

    std::weak_ptr<State> m_StartState;
};

}  // namespace Game::Mission::Boss
