#pragma once

#include <string>

/// How far the player has come in one numbered level.
struct LevelInfo {
    int StarsCount = 0;
    bool IsAvailable = false;
};

/// The stored results of the numbered levels, which survive a progress reset.
class LevelsProfile {
public:
    static LevelInfo GetLevelInfo(int level);
    static void SetLevelInfo(int level, const LevelInfo& info);
    static std::string GetLevelId(int level, const std::string& parameter);
};
