#pragma once

#include "engine/engine.hpp"

/// Tells the player, once, that the saved game could not be read, where the damaged file is kept, and what goes on.
class SavedGameNotice final : public engine::Component {
public:
    static void Describe(engine::Type<SavedGameNotice>& type);

    /// The menu's other pop-ups that a game begun anew brings up at once, such as the privacy terms and the day's
    /// rewards: while the notice is shown they wait, and then they come up as they were.
    std::vector<engine::Ref<engine::Object>> Held;

private:
    void OnStart() override;
};
