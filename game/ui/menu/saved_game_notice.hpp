#pragma once

#include "engine/engine.hpp"

/// Tells the player, once, that the saved game could not be read, where the damaged file is kept, and what goes on.
class SavedGameNotice final : public engine::Component {
public:
    static void Describe(engine::Type<SavedGameNotice>& type);

private:
    void OnStart() override;
};
