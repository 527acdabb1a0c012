#pragma once

#include "engine/engine.hpp"
#include "game/shop/items/items_types.hpp"
#include "game/shop/preview/preview_positions.hpp"

namespace engine {
class Sprite;
}

namespace Game::Items {

/// How the shop offers an item.
struct ShopVariables {
    static void Describe(engine::Type<ShopVariables>& type);

    /// The item heads a category, whose items are those below it.
    bool isDivision = false;
    bool HideInShop = false;
    int price = 0;
    bool gemPrice = false;
    /// Equipped as soon as it is given.
    bool InstantEquip = false;
    /// In English; also the key of the Chinese texts.
    std::string Name;
    engine::Ref<engine::Sprite> ItemIcon;
    /// How many the player may own; 0 for no limit.
    int MaxAmount = 1;
    int PerStackAmount = 1;
    std::string Description;
    /// The Chinese texts of an item whose name the built-in table lacks.
    std::string ChineseName;
    std::string ChineseDescription;
    int playerLvl = 1;
    int VipLvl = 0;
};

/// How the preview room shows an item.
struct PreviewVariables {
    static void Describe(engine::Type<PreviewVariables>& type);

    engine::Ref<engine::Object> PreviewModel;
    Shop::PreviewCameraPositions CameraPosition = Shop::PreviewCameraPositions::Weaponry;
    float AdditionalCameraDistance = 0;
    Shop::PreviewDummyPositions DummyPosition = Shop::PreviewDummyPositions::Weaponry;
    Shop::PreviewItemPositions ItemPosition = Shop::PreviewItemPositions::None;
    engine::Vec3 PositionOffset;
    Shop::PreviewAnimType PreviewAnimation = Shop::PreviewAnimType::Idle;
};

/// The values that an item is searched by: members of enumerations as their numbers, numbers, texts or objects.
using ItemParameters = std::vector<std::variant<int, std::string, engine::AnyRef>>;

/// The base of everything that the player can buy, be given or equip.
class GameItem : public engine::Component {
public:
    static void Describe(engine::Type<GameItem>& type);

    virtual bool CanBeBought() const { return true; }
    virtual bool CanBeEquiped() const { return true; }
    /// Once, right after its registration.
    virtual void Init() {}
    /// When it is selected in the shop.
    virtual void UpdateItem() {}
    /// Whenever it is given, paid for or not.
    virtual void OnBuy() {}
    virtual void OnEquip() {}
    virtual void OnUnequip() {}
    /// Whether the value that marks out an item of its kind equals `parametrs`.
    virtual bool SameParametrWithOther(const ItemParameters& /*parametrs*/) const { return false; }

    /// Its identity in saves, quests and rewards. 0 stands for no item.
    int ID = 0;
    ItemsTypes Type = ItemsTypes::Weapon;
    Items::ShopVariables ShopVariables;
    Items::PreviewVariables PreviewVariables;
};

}  // namespace Game::Items
