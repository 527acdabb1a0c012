// The developer overlay's balls at the points of quest nodes that ask for them.

#include "engine/dev/dev_gui.hpp"
#include "game/missions/authoring/qwest_nodes.hpp"

using namespace engine;
using Game::GlobalComponent::Qwest::QwestNode;
using Game::GlobalComponent::Qwest::TaskNode;

namespace Game::Devtools {
namespace {

constexpr Color kTaskPoint{1, 0.8f, 0.2f};
constexpr Color kStartPoint{0.3f, 1, 0.6f};
constexpr float kStartRadius = 1;

void DrawNodePoints() {
    for (const Ref<TaskNode>& node : Scenes::FindAll<TaskNode>()) {
        // The ball takes the node's own point and mark radius, so it follows edits to either.
        if (node->IsDebug) DevGui::Sphere(node->Point(), node->MarkRadius(), kTaskPoint);
    }
    for (const Ref<QwestNode>& node : Scenes::FindAll<QwestNode>()) {
        if (!node->IsDebug) continue;
        // Without a start position of its own, the quest is shown at the node's object.
        const Vec3 start = (node->StartPosition ? *node->StartPosition : node->Host()).Position();
        // The extra radius is added to the base: 4 gives a ball of radius 5.
        DevGui::Sphere(start, kStartRadius + node->AdditionalPointRadius, kStartPoint);
    }
}

const DevGui::Panel kNodePoints("quest node points", &DrawNodePoints);

}  // namespace
}  // namespace Game::Devtools
