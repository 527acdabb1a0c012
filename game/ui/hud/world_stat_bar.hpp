#pragma once

#include "engine/effects/world_text.hpp"
#include "game/character/displays/character_stat_display.hpp"

/// A bar over something in the world, hidden while its value is full or gone.
class WorldStatBar final : public CharacterStatDisplay {
public:
    static void Describe(engine::Type<WorldStatBar>& type);

    void OnChanged(float /*amount*/) override {}

    /// By default the main camera.
    engine::Ref<engine::Object> CamTrf;
    engine::Ref<engine::Object> SpriteFrontTrf;
    /// By default the first text below it, and its own children.
    engine::Ref<engine::WorldText> TextMesh;
    std::vector<engine::Ref<engine::Object>> Children;

private:
    void OnStart() override;
    void UpdateDisplayValue() override;

    void ShowChildren(bool shown);

    /// Nothing before the children were first switched.
    std::optional<bool> isSetActive;
};
