#pragma once

#include "engine/engine.hpp"

namespace Game::GlobalComponent::Qwest {

class Qwest;

/// A person who gives quests, under each name that the dialogs give him in the two languages.
struct QwestGiver {
    static void Describe(engine::Type<QwestGiver>& type);

    std::vector<std::string> Actors;
    engine::Ref<engine::Object> Figure;
};

/// Has the person who gives the marked quest, or the chosen quest that waits at its start, stand by its start point
/// from then to its end, facing the point: the first speaker of its opening words who is not the narrator.
class QwestGivers final : public engine::Component {
public:
    static void Describe(engine::Type<QwestGivers>& type);

    std::vector<QwestGiver> Givers;
    /// Where the giver stands, from the start point.
    engine::Vec3 Offset{1.8f, 0, 1.2f};

private:
    void OnStart() override;
    void OnFrame() override;
    engine::Ref<engine::Object> FigureOf(const Qwest& quest) const;

    engine::Ref<Qwest> shown;
    engine::Ref<engine::Object> standing;
};

}  // namespace Game::GlobalComponent::Qwest
