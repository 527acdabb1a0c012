/*
 * Looks once a frame for the quest to show and swaps the visible figure when it changes. The hub's
 * marked quest comes before the mission centre's current one, and `shown` remembers the last
 * choice, so nothing is moved while it stays the same.
 */
#include "game/missions/quests/qwest_givers.hpp"

#include "game/missions/dialogs/dialog_manager.hpp"
#include "game/missions/panels/mission_center.hpp"
#include "game/missions/quests/game_event_manager.hpp"

using namespace engine;

namespace Game::GlobalComponent::Qwest {
namespace {

constexpr const char* kNarrator = "--";

}  // namespace

DESCRIBE(QwestGiver) { FIELDS(Actors, Figure); }

DESCRIBE(QwestGivers) {
    FIELDS(Givers, Offset);
    STATE(shown, standing);
}

void QwestGivers::OnStart() {
    for (const QwestGiver& giver : Givers) {
        if (giver.Figure) giver.Figure->SetActive(false);
    }
}

void QwestGivers::OnFrame() {
    const auto hub = GameEventManager::Instance();
    const auto centre = Service<MissionCenter>::Registered();
    Ref<Qwest> quest = hub->MarkedQwest;
    if (!quest && centre) quest = centre->currentMission;
    if (quest == shown) return;
    shown = quest;
    if (standing) standing->SetActive(false);
    standing = quest ? FigureOf(*quest) : nullptr;
    if (!standing) return;
    standing->SetPosition(quest->StartPosition + Offset);
    // The target takes the figure's own height, so that it turns without tilting up or down.
    standing->Face(WithY(quest->StartPosition, standing->Position().y));
    standing->SetActive(true);
}

Ref<Object> QwestGivers::FigureOf(const Qwest& quest) const {
    // As for playing it: shorter texts are no dialog.
    if (quest.StartDialog.size() <= 2) return nullptr;
    for (const auto& line : DialogSystem::Dialog::Parse(quest.StartDialog).Replics) {
        if (line.Actor == kNarrator) continue;
        for (const QwestGiver& giver : Givers) {
            if (std::ranges::find(giver.Actors, line.Actor) != giver.Actors.end()) return giver.Figure;
        }
        // Only the first speaker besides the narrator counts: if no entry in `Givers` has his
        // name, nobody stands there, even if a later speaker has one.
        return nullptr;
    }
    return nullptr;
}

}  // namespace Game::GlobalComponent::Qwest
