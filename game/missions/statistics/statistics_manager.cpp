/*
 * Keeps named counts in memory and writes changes through to the profile. Beside the counts, the
 * profile holds a list of their names, from which `OnStart` loads them; a count that is not in the
 * list would not be found again. `keyPrefix` goes into the key of that list, while the counts are
 * stored under their bare names.
 */
#include "game/missions/statistics/statistics_manager.hpp"

#include "game/character/player/player.hpp"
#include "game/character/player/player_manager.hpp"
#include "game/character/transformation/transformer.hpp"
#include "game/foundation/profile/base_profile.hpp"

using namespace engine;

namespace {

std::string NameListKey(const std::string& keyPrefix) { return "Keys" + keyPrefix; }

std::vector<std::string> StoredNames(const std::string& keyPrefix) {
    return BaseProfile::ResolveArray<std::string>(NameListKey(keyPrefix)).value_or(std::vector<std::string>());
}

}  // namespace

DESCRIBE(StatisticsManager) {
    FIELDS(keyPrefix);
    METHODS(GetStatistics, AddStatisticsValue, SetStatisticsValue);
}

void StatisticsManager::OnStart() {
    Service<StatisticsManager>::Register(this);
    for (const std::string& name : StoredNames(keyPrefix)) values[name] = BaseProfile::ResolveValue(name, 0);
}

// A count that could not be read stays as it is in the store until it changes.
void StatisticsManager::SetStatisticsValue(const std::string& name, int value) {
    // Asked before the assignment, which adds the name itself; otherwise a new name would never
    // enter the stored list.
    const bool known = values.contains(name);
    values[name] = value;
    // One that has not started has loaded nothing, and would store a list of names over the real one.
    if (Instance() != AnyRef(this)) return;
    BaseProfile::StoreValue(value, name);
    if (!known) BaseProfile::StoreLastElementOfArray(name, NameListKey(keyPrefix));
}

void StatisticsManager::ClearStatistics() {
    const Ref<StatisticsManager> live = Instance();
    const std::string prefix = live ? live->keyPrefix : kDefaultKeyPrefix;
    if (live) {
        for (const auto& [name, value] : live->values) BaseProfile::ClearValue(name);
        live->values.clear();
    }
    // The list has to be read before it is cleared, as it is the only guide to the stored counts
    // when no manager is live.
    for (const std::string& name : StoredNames(prefix)) BaseProfile::ClearValue(name);
    BaseProfile::ClearArray(NameListKey(prefix));
}

int StatisticsManager::GetStatistics(const std::string& name) const {
    const int* value = values.Find(name);
    // An unknown name gives 0 and is not added to `values`, so asking for it changes nothing.
    return value ? *value : 0;
}

Color StatisticsManager::GetColor(const std::string& transformerType) {
    const auto part = [&](const char* channel) { return BaseProfile::GetValue<float>(transformerType + channel); };
    return {part("r"), part("g"), part("b")};
}

void StatisticsManager::UpdateLovelyTransformers() {
    const auto players = Game::Character::PlayerManager::Instance();
    if (!players || !players->Player || !players->Player->Transformer) return;
    auto& transformer = *players->Player->Transformer;
    // The counter is set to 0 as it is read, so that no use is added twice. The uses go to the
    // form that the transformer has now.
    AddStatisticsValue(NameOf(transformer.TransformerType, StatisticsType::Transformer),
                       std::exchange(transformer.usecounter, 0));
}
