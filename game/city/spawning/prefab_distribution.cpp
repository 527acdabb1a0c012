/*
 * Draws templates by weight and blends several mixes into one. Both ways of blending end in a sum
 * for each template, so one that occurs in several mixes comes out as a single entry.
 */
#include "game/city/spawning/prefab_distribution.hpp"

using namespace engine;

namespace Game::Traffic {

namespace {

/// A smaller part of a blend drops out.
constexpr float kLeastPercent = 0.1f;

float TotalOf(const PrefabDistribution& distribution) {
    float total = 0;
    for (const auto& chance : distribution.Chances) total += chance.Percent;
    return total;
}

}  // namespace

DESCRIBE(PrefabDistribution::Chance) { FIELDS(Prefab, Percent); }
DESCRIBE(PrefabDistribution) { FIELDS(Chances); }
DESCRIBE(CivilianWeightObject) { FIELDS(IsDebug, Distribution); }

// Weights need not add up to 100: with 1 and 3, a draw of 0.5 takes the first and 2 the second.
Ref<Object> PrefabDistribution::GetRandomPrefab() const {
    if (Chances.empty()) throw Error("drawing from an empty distribution");
    const float drawn = Random().Between(0.0f, TotalOf(*this));
    float sum = 0;
    for (const Chance& chance : Chances) {
        sum += chance.Percent;
        if (drawn < sum) return chance.Prefab;
    }
    // Reached when the draw is not below the sum, as when it equals the total.
    return Chances.back().Prefab;
}

PrefabDistribution& PrefabDistribution::Normalize() {
    const float total = TotalOf(*this);
    // Three equal weights become 33.33 each and add up to 99.99, which the draw allows for by
    // using the real total.
    for (Chance& chance : Chances) chance.Percent = Round(100 / total * chance.Percent * 100) / 100;
    return *this;
}

PrefabDistribution PrefabDistribution::AverageDistribution(const std::vector<PrefabDistribution>& distributions) {
    OrderedMap<Ref<Object>, float> sums;
    for (const PrefabDistribution& distribution : distributions) {
        for (const Chance& chance : distribution.Chances) sums[chance.Prefab] += chance.Percent;
    }
    PrefabDistribution average;
    for (const auto& [prefab, percent] : sums) average.Chances.push_back({prefab, percent});
    return average.Normalize();
}

// Every distance must be above zero. Distances of 1 and 3 give shares of 0.75 and 0.25. Each mix
// is normalised first, so larger raw weights do not give it more say.
PrefabDistribution PrefabDistribution::AverageDistanceDistribution(Distances distributionToDistance) {
    float totalNearness = 0;
    for (const auto& [distribution, distance] : distributionToDistance) totalNearness += 1 / distance;

    std::vector<PrefabDistribution> weighted;
    for (auto& [distribution, distance] : distributionToDistance) {
        for (Chance& chance : distribution.Normalize().Chances) {
            chance.Percent = 1 / distance * (chance.Percent / totalNearness);
            // Tested on each mix's own part, before equal templates are added up; the entry
            // remains with a weight of 0.
            if (chance.Percent < kLeastPercent) chance.Percent = 0;
        }
        weighted.push_back(distribution);
    }
    return AverageDistribution(weighted).Normalize();
}

std::string PrefabDistribution::GetStatusForLog() const {
    std::string status;
    for (const Chance& chance : Chances)
        status += fmt::format("{0}% - {1}\n", ToText(chance.Percent), chance.Prefab->Name());
    return status;
}

}  // namespace Game::Traffic
