#pragma once

#include "game/foundation/services/service.hpp"

/// Counts kills and the use of forms by name. Each count reaches the profile in the frame that changes it.
class StatisticsManager final : public engine::Component {
public:
    /// The name of a member is the ending of its statistics' names.
    enum class StatisticsType { None = -1, WeaponHumanKills, WeaponCarsKills, Transformer, FactionsKills };

    static void Describe(engine::Type<StatisticsManager>& type);
    /// None until the scene has started.
    static engine::Ref<StatisticsManager> Instance() { return Service<StatisticsManager>::Registered(); }

    /// The name under which a weapon, faction or form is counted: "PoliceFactionsKills".
    template <class Subject>
    static std::string NameOf(Subject subject, StatisticsType kind) {
        return engine::EnumName(subject) + engine::EnumName(kind);
    }
    /// The stored colour of a form. Throws when there is none.
    static engine::Color GetColor(const std::string& transformerType);
    /// Forgets all counts: the stored ones, and those of the live manager if there is one.
    static void ClearStatistics();

    int GetStatistics(const std::string& name) const;
    void AddOneStatisticsValue(const std::string& name) { AddStatisticsValue(name, 1); }
    void AddStatisticsValue(const std::string& name, int amount) {
        SetStatisticsValue(name, GetStatistics(name) + amount);
    }
    void SetStatisticsValue(const std::string& name, int value);
    /// Moves the use counter of the player's form into its statistic.
    void UpdateLovelyTransformers();

    std::string keyPrefix = kDefaultKeyPrefix;

private:
    static constexpr const char* kDefaultKeyPrefix = "Statistic";

    void OnStart() override;

    engine::OrderedMap<std::string, int> values;
};
