#pragma once

#include "engine/engine.hpp"
#include "game/foundation/events/event_administrator.hpp"

namespace engine {
class Material;
}

namespace Game::Shop {

struct TextureParameters {
    static void Describe(engine::Type<TextureParameters>& type);

    engine::Color color = engine::kClear;
};

/// Paints the hero's material, every form of him that wears it, and keeps a colour for each character in the store. As
/// a waiter of the paint's panel, it puts back the stored colour when that panel closes.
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
    /// Stores the loadout and the colours.
    static void SaveTextureParameters();

    /// Takes up the paint's material, the stored colours and the loadout's character with its colour, and waits on the
    /// paint's panel.
    static void Init();
    /// Gives a character that has no colour the material's.
    static void BuyPainting(int id);
    /// Paints the current character, for good.
    static void ChooseColor(engine::Color color);
    void ReternToInitial() const { EquipTexture(initialParameters.color); }
    void Notify(Items::ItemsTypes itemTipe, PanelAction action) override;

    TextureParameters initialParameters;

private:
    static inline engine::PerRun<ColorManager> instance;
};

}  // namespace Game::Shop
