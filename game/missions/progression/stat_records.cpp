/*
 * Describes the designers' records and looks up a statistic's picture and name in their list.
 */
#include "game/missions/progression/stat_records.hpp"

namespace Game::Character::Stats {

DESCRIBE(StatIcon) { FIELDS(icon, statType, statShowName); }

DESCRIBE(StatIconList) { DescribeList(type); }

// The first match is returned as a copy. The empty record has Health as its statType, so that
// field does not tell it apart.
StatIcon StatIconList::GetDefinition(StatsList stat) const {
    const auto found = std::ranges::find(m_Details, stat, &StatIcon::statType);
    return found == m_Details.end() ? StatIcon() : *found;
}

DESCRIBE(StatAttribute) { FIELDS(statType, value); }

DESCRIBE(AdditionalFeature) { FIELDS(sprite, description); }

DESCRIBE(UISetUpHelper) { FIELDS(Panels); }

}  // namespace Game::Character::Stats
