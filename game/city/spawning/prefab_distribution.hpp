#pragma once

#include "engine/engine.hpp"

namespace Game::Traffic {

/// Templates to draw from, each with its weight.
struct PrefabDistribution {
    /// One template and its weight, which is a percentage once normalised.
    struct Chance {
        static void Describe(engine::Type<Chance>& type);

        engine::Ref<engine::Object> Prefab;
        float Percent = 0;
    };

    /// Each with its distance in sectors.
    using Distances = std::vector<std::pair<PrefabDistribution, float>>;

    static void Describe(engine::Type<PrefabDistribution>& type);
    /// Adds up the weights of each template, and normalises.
    static PrefabDistribution AverageDistribution(const std::vector<PrefabDistribution>& distributions);
    /// Blends by inverse distance.
    static PrefabDistribution AverageDistanceDistribution(Distances distributionToDistance);

    /// Throws when it is empty.
    engine::Ref<engine::Object> GetRandomPrefab() const;
    /// Makes the weights percentages with two decimals.
    PrefabDistribution& Normalize();
    std::string GetStatusForLog() const;

    std::vector<Chance> Chances;
};

/// Sets the mix of pedestrians in and around the sector where it stands.
class CivilianWeightObject final : public engine::Component {
public:
    static void Describe(engine::Type<CivilianWeightObject>& type);

    bool IsDebug = false;
    PrefabDistribution Distribution;
};

}  // namespace Game::Traffic
