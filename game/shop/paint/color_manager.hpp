#pragma once

#include "engine/engine.hpp"
#include "game/foundation/events/event_administrator.hpp"

namespace engine {
class Material;
}

namespace Game::Shop {

struct TextureParameters {
    engine::Color color = engine::kClear;
};

/// Paints the hero's material, and keeps a colour for each character until the game is quit. As a waiter of the paint's
/// panel, it puts back its own colour when that panel closes.
class ColorManager final : public ::EventWaiting {
public:
    static ColorManager& Instance() { return *instance; }

    static inline engine::PerRun<int> curentCharecterControlerID;
    static inline engine::PerRun<engine::Ref<engine::Material>> curMaterial;
    /// By character.
    static inline engine::PerRun<std::map<int, TextureParameters>> TextureParameterses;

    /// Does nothing without a material.
    static void EquipTexture(engine::Color color);
    /// Transparent black for a character without a colour.
    static engine::Color GetCurentParmeters();
    /// Stores the loadout, of which the colours are no part.
    static void SaveTextureParameters();

    /// Takes up the loadout's character and its colour.
    static void Init();
    /// Gives a character that has no colour the material's.
    static void BuyPainting(int id);
    void ReternToInitial() const { EquipTexture(initialParameters.color); }
    void Notify(Items::ItemsTypes itemTipe, PanelAction action) override;

    TextureParameters initialParameters;

private:
    static inline engine::PerRun<ColorManager> instance;
};

}  // namespace Game::Shop
