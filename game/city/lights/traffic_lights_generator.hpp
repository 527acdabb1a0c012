#pragma once

#include "engine/engine.hpp"

namespace Game::Traffic {

/// An authoring tool that places traffic lights. Each of its two ways first removes all that either placed before.
class TrafficLightsGenerator final : public engine::Component {
public:
    using ObjectRef = engine::Ref<engine::Object>;

    static void Describe(engine::Type<TrafficLightsGenerator>& type);

    /// A pack of lights on every road node with more than two links.
    void GenerateTrafficLightsPacks();
    /// A light in place of every object named `WorkpieceName`; every second one begins with red.
    void GenerateTrafficLightsOnWorkpiece();
    /// Takes the objects that no longer exist out of every light's lists.
    void ClearTrafficLightsLinks();

    ObjectRef VehicleNodesContainer;
    ObjectRef FourthTrafficLights;
    ObjectRef TripleTrafficLights;
    std::string WorkpieceName;
    /// A light with a child named `WorkpieceName`, which comes to stand where the workpiece does.
    ObjectRef ConfigurateWorkpiecePrefab;

private:
    void PrepareContainer();

    ObjectRef trafficLightsContainer;
};

}  // namespace Game::Traffic
