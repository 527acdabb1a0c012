/*
 * Runs a boss's current state and keeps the links between states in step with the graph's ports.
 * UpdateState works on the targets stored in each transition, which OnConnectionsChanged refills
 * from the named ports.
 */
#include "game/city/bosses/ai_graph.hpp"

#include "game/city/bosses/state_controller.hpp"

using namespace engine;

namespace Game::Mission::Boss {

DESCRIBE(Action) {}
DESCRIBE(Decision) {}
DESCRIBE(State::Connection) {}
DESCRIBE(State::Transition) { FIELDS(decision, trueState, truePortName, falseState, falsePortName); }
DESCRIBE(State) { FIELDS(actions, transitions, sceneGizmoColor); }
DESCRIBE(AIGraph) { FIELDS(m_StartState); }

void State::UpdateState(StateController& controller) {
    for (const auto& action : actions) action->Act(controller);
    for (const Transition& transition : transitions) {
        const bool answer = transition.decision->Decide(controller);
        // An expired or empty target locks to null. If the controller accepts the move, the
        // remaining decisions are not asked, so their side effects do not happen either.
        if (controller.TransitionToState((answer ? transition.trueState : transition.falseState).lock())) return;
    }
}

namespace {

/// A link to anything but a state leads nowhere.
std::weak_ptr<State> StateAt(const NodePort& port) { return std::dynamic_pointer_cast<State>(port.Connection()); }

}  // namespace

void State::OnConnectionsChanged() {
    for (Transition& transition : transitions) {
        const NodePort* truePort = Port(transition.truePortName);
        // Without its true port a transition keeps both old targets. A port that exists but leads
        // to no state clears its target instead.
        if (!truePort) continue;
        transition.trueState = StateAt(*truePort);
        if (const NodePort* falsePort = Port(transition.falsePortName)) transition.falseState = StateAt(*falsePort);
    }
}

}  // namespace Game::Mission::Boss
