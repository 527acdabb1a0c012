// The developer overlay's ball at the eyes of each state-machine boss, in the colour of the state that it is in, as
// large as the ball that its sight sweeps ahead.

#include "engine/dev/dev_gui.hpp"
#include "game/city/bosses/ai_graph.hpp"
#include "game/city/bosses/state_controller.hpp"

using namespace engine;
using Game::Mission::Boss::StateController;

namespace Game::Devtools {
namespace {

void DrawBossSights() {
    for (const Ref<StateController>& boss : Scenes::FindAll<StateController>()) {
        const auto state = boss->currentState();
        if (!boss->Enabled() || !state || !boss->eyes || !boss->m_EnemyStats) continue;
        DevGui::Sphere(boss->eyes->Position(), boss->m_EnemyStats->lookSphereCastRadius, state->sceneGizmoColor);
    }
}

const DevGui::Panel kBossSights("boss sights", &DrawBossSights);

}  // namespace
}  // namespace Game::Devtools
