#pragma once

#include "engine/ui/sprite.hpp"
#include "game/foundation/utilities/base_list_scriptable.hpp"
#include "game/missions/progression/upgrade_manager.hpp"

// Designers' records about statistics, which no rule reads.

namespace Game::Character::Stats {

/// How a statistic is pictured and named.
struct StatIcon {
    static void Describe(engine::Type<StatIcon>& type);

    engine::Ref<engine::Sprite> icon;
    StatsList statType = StatsList::Health;
    std::string statShowName;
};

/// The pictures and names of statistics.
class StatIconList final : public BaseListScriptable<StatIcon> {
public:
    static void Describe(engine::Type<StatIconList>& type);

    /// An empty record for a statistic that is not listed.
    StatIcon GetDefinition(StatsList stat) const;
};

/// An amount of one statistic.
struct StatAttribute {
    static void Describe(engine::Type<StatAttribute>& type);

    StatsList statType = StatsList::Health;
    float value = 0;
};

/// A trait that is no number.
struct AdditionalFeature {
    static void Describe(engine::Type<AdditionalFeature>& type);

    engine::Ref<engine::Sprite> sprite;
    std::string description;
};

/// Holds a set of upgrade tabs.
class UISetUpHelper final : public engine::Component {
public:
    static void Describe(engine::Type<UISetUpHelper>& type);

    std::vector<UpgradePanel> Panels;
};

}  // namespace Game::Character::Stats
