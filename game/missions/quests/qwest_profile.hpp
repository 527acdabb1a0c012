#pragma once

#include "engine/engine.hpp"

namespace Game::GlobalComponent::Qwest {

/// The profile keys of the quests.
enum class QwestProfileList { QwestStatus, QwestArrow };

/// The stored state of the quests.
class QwestProfile {
public:
    using Status = engine::OrderedMap<std::string, bool>;

    static void Describe(engine::Type<QwestProfile>& type);

    /// Holds the name of every quest that is done.
    static Status QwestStatus();
    static void SetQwestStatus(const Status& status);
    static bool IsDone(const std::string& questName) { return QwestStatus().contains(questName); }
    static void MarkDone(const std::string& questName);

    /// Whether the world mark points at the tasks' targets.
    static bool QwestArrow();
    static void SetQwestArrow(bool shown);
};

}  // namespace Game::GlobalComponent::Qwest
