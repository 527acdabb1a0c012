#include "game/missions/dialogs/dialog_manager.hpp"
#include "game/missions/panels/mission_center.hpp"
#include "game/missions/quests/game_event_manager.hpp"

using namespace engine;

namespace Game::GlobalComponent::Qwest {
namespace {

constexpr const char* kNarrator = "--";

}  // namespace

/// A person who gives quests, under each name that the dialogs give him in the two languages.
struct QwestGiver {
    static void Describe(Type<QwestGiver>& type);

    std::vector<std::string> Actors;
    Ref<Object> Figure;
};

DESCRIBE(QwestGiver) { FIELDS(Actors, Figure); }

/// Has the person who gives the marked quest, or the chosen quest that waits at its start, stand by its start point
/// from then to its end, facing the point: the first speaker of its opening words who is not the narrator.
class QwestGivers final : public Component {
public:
    static void Describe(Type<QwestGivers>& type);

    std::vector<QwestGiver> Givers;
    /// Where the giver stands, from the start point.
    Vec3 Offset{1.8f, 0, 1.2f};

private:
    void OnStart() override {
        for (const QwestGiver& giver : Givers) {
            if (giver.Figure) giver.Figure->SetActive(false);
        }
    }

    void OnFrame() override {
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
        standing->Face(WithY(quest->StartPosition, standing->Position().y));
        standing->SetActive(true);
    }

    Ref<Object> FigureOf(const Qwest& quest) const {
        // As for playing it: shorter texts are no dialog.
        if (quest.StartDialog.size() <= 2) return nullptr;
        for (const auto& line : DialogSystem::Dialog::Parse(quest.StartDialog).Replics) {
            if (line.Actor == kNarrator) continue;
            for (const QwestGiver& giver : Givers) {
                if (std::ranges::find(giver.Actors, line.Actor) != giver.Actors.end()) return giver.Figure;
            }
            return nullptr;
        }
        return nullptr;
    }

    Ref<Qwest> shown;
    Ref<Object> standing;
};

DESCRIBE(QwestGivers) {
    FIELDS(Givers, Offset);
    STATE(shown, standing);
}

}  // namespace Game::GlobalComponent::Qwest
