/*
 * Fills a scene with traffic lights under one shared container, either as packs on road nodes or
 * by swapping workpieces for finished lights. Both ways search the scene by name or type, copy a
 * prefab for each hit and parent the copies to the container. Tidying the lights' object lists is
 * a separate pass that needs no container.
 */
#include "game/city/lights/traffic_lights_generator.hpp"

#include "game/city/lights/traffic_light.hpp"
#include "game/city/roads/node.hpp"

using namespace engine;

namespace Game::Traffic {

namespace {

constexpr const char* TrafficLightsGameObjectName = "Traffic Lights";
constexpr int kTripleLinks = 3;

// Searches below a match as well, so nested objects of the same name are all found, parents before
// children.
void CollectNamed(const std::vector<Ref<Object>>& objects, const std::string& name, std::vector<Ref<Object>>& found) {
    for (const auto& object : objects) {
        if (object->Name() == name) found.push_back(object);
        CollectNamed(object->Children(), name, found);
    }
}

std::vector<Ref<Object>> ObjectsNamed(const std::string& name) {
    std::vector<Ref<Object>> found;
    CollectNamed(Scenes::Roots(), name, found);
    return found;
}

/// Moves `whole` so that its `part` takes the pose of `place`.
void Align(Object& whole, const Object& part, const Object& place) {
    // The turn has to come first, because it swings the part round with the whole; the move then
    // reads the part's position as it is after the turn.
    whole.SetRotation(place.Rotation() * Inverse(part.Rotation()) * whole.Rotation());
    whole.Move(place.Position() - part.Position());
}

}  // namespace

DESCRIBE(TrafficLightsGenerator) {
    FIELDS(VehicleNodesContainer, FourthTrafficLights, TripleTrafficLights, WorkpieceName, ConfigurateWorkpiecePrefab);
    METHODS(GenerateTrafficLightsPacks, GenerateTrafficLightsOnWorkpiece, ClearTrafficLightsLinks);
}

void TrafficLightsGenerator::PrepareContainer() {
    // Found by name in the scene, so a container left by an earlier run is emptied and used again.
    const auto existing = ObjectsNamed(TrafficLightsGameObjectName);
    trafficLightsContainer = existing.empty() ? Object::Create(TrafficLightsGameObjectName) : existing.front();
    for (const auto& child : trafficLightsContainer->Children()) child->DestroyNow();
}

void TrafficLightsGenerator::GenerateTrafficLightsPacks() {
    if (!VehicleNodesContainer) throw Error("Vehicle nodes container not found!");
    PrepareContainer();
    for (const auto& node : VehicleNodesContainer->FindAllInChildren<Node>()) {
        const int links = Count(node->GetLinkedNodesList());
        if (links < kTripleLinks) continue;
        // Three links take the triple pack; four, five or more take the fourth one.
        const ObjectRef prefab = links == kTripleLinks ? TripleTrafficLights : FourthTrafficLights;
        const ObjectRef pack = prefab->Copy(node->Host().Position(), kNoRotation, trafficLightsContainer);
        pack->SetName(node->Host().Name() + "_" + pack->Name());
    }
}

void TrafficLightsGenerator::GenerateTrafficLightsOnWorkpiece() {
    // Has to precede the search below: lights placed earlier hold a child named WorkpieceName,
    // which would be taken for a workpiece.
    PrepareContainer();
    bool redFirst = false;
    for (const auto& workpiece : ObjectsNamed(WorkpieceName)) {
        const ObjectRef placed = ConfigurateWorkpiecePrefab->Copy(trafficLightsContainer);
        // The exchange hands out the old value, so the lights get false, true, false and so on.
        placed->FindInChildren<TrafficLight>()->RedFirst = std::exchange(redFirst, !redFirst);
        Align(*placed, *placed->FindDescendant(WorkpieceName), *workpiece);
        workpiece->SetActive(false);
    }
}

void TrafficLightsGenerator::ClearTrafficLightsLinks() {
    for (const auto& light : Scenes::FindAll<TrafficLight>()) {
        for (auto& entry : light->LightAndObjects) std::erase(entry.Objects, nullptr);
    }
}

}  // namespace Game::Traffic
