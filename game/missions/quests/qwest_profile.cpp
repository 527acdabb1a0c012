/*
 * Keeps the finished quests as one map in the profile, and the arrow setting beside it, each under
 * the name of its `QwestProfileList` value.
 */
#include "game/missions/quests/qwest_profile.hpp"

#include "game/foundation/profile/base_profile.hpp"

using namespace engine;

namespace Game::GlobalComponent::Qwest {

DESCRIBE(QwestProfile) {
    PROPERTIES(QwestArrow);
    METHODS(IsDone, MarkDone);
}

QwestProfile::Status QwestProfile::QwestStatus() {
    return BaseProfile::ResolveValue(EnumName(QwestProfileList::QwestStatus), Status());
}
void QwestProfile::SetQwestStatus(const Status& status) {
    BaseProfile::StoreValue(status, EnumName(QwestProfileList::QwestStatus));
}

// The map is stored whole, so it is read, extended and written back. `IsDone` looks for the name
// and not the value, so even an entry of false would count as done.
void QwestProfile::MarkDone(const std::string& questName) {
    Status status = QwestStatus();
    status[questName] = true;
    SetQwestStatus(status);
}

bool QwestProfile::QwestArrow() { return BaseProfile::ResolveValue(EnumName(QwestProfileList::QwestArrow), true); }
void QwestProfile::SetQwestArrow(bool shown) { BaseProfile::StoreValue(shown, EnumName(QwestProfileList::QwestArrow)); }

}  // namespace Game::GlobalComponent::Qwest
