/*
 * Keeps each level's stars and availability as two separate BaseProfile values, with keys built by
 * GetLevelId. A level never stored reads as locked with 0 stars.
 */
#include "game/missions/levels/levels_profile.hpp"

#include "game/foundation/profile/base_profile.hpp"

namespace {

// Both names are part of the saved keys: changing even their spelling would lose stored progress.
constexpr const char* LevelInfo_isAvaiable = "LevelInfo.isAvaiable";
constexpr const char* LevelInfo_StarsCount = "LevelInfo.StarsCount";

}  // namespace

LevelInfo LevelsProfile::GetLevelInfo(int level) {
    return {.StarsCount = BaseProfile::ResolveValue(GetLevelId(level, LevelInfo_StarsCount), 0),
            .IsAvailable = BaseProfile::ResolveValue(GetLevelId(level, LevelInfo_isAvaiable), false)};
}

void LevelsProfile::SetLevelInfo(int level, const LevelInfo& info) {
    BaseProfile::StoreValue(info.IsAvailable, GetLevelId(level, LevelInfo_isAvaiable));
    BaseProfile::StoreValue(info.StarsCount, GetLevelId(level, LevelInfo_StarsCount));
}

// Level 3 and the stars parameter give "LevelInfo_3_LevelInfo.StarsCount".
std::string LevelsProfile::GetLevelId(int level, const std::string& parameter) {
    return fmt::format("LevelInfo_{}_{}", level, parameter);
}
