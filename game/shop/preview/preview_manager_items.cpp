/*
 * Puts the selected item on show, either worn by the dummy or as a model in the room. ShowItem
 * clears the last preview, starts again from the hero's own look and lets SetNewItem branch by the
 * item's type. Skins only change PreviewLoadout, which StuffManager then applies to the dummy;
 * models are copied into the scene and remembered for removal. DummyInit must have run for the
 * current dummy, since the rest relies on the components it finds.
 */
#include "game/shop/equipment/stuff_helper.hpp"
#include "game/shop/equipment/stuff_manager.hpp"
#include "game/shop/items/expected_kind.hpp"
#include "game/shop/items/game_item_ability.hpp"
#include "game/shop/items/game_item_skin.hpp"
#include "game/shop/items/game_item_weapon.hpp"
#include "game/shop/loadout/player_store_profile.hpp"
#include "game/shop/preview/preview_dummy.hpp"
#include "game/shop/preview/preview_manager.hpp"

using namespace engine;
using namespace Game::Items;

namespace Game::Shop {
namespace {

/// The placeholders that sit on a dummy as they do on the hero.
constexpr SkinSlot kFittedSlots[] = {SkinSlot::LeftBracelet, SkinSlot::RightBracelet, SkinSlot::LeftHuckle,
                                     SkinSlot::RightHuckle,  SkinSlot::Glass,         SkinSlot::Hat,
                                     SkinSlot::Mask};

}  // namespace

// Must run again whenever PreviewDummy changes, or the pose and clothes would go to the former
// dummy. The hero's default clothes and the fit of its placeholders are taken over, so that items
// sit alike on both.
void PreviewManager::DummyInit() {
    animController = PreviewDummy->Find<PrevewAnimationController>();
    previewHelper = PreviewDummy->Find<PreviewStuffHelper>();
    const auto hero = StuffManager::CurrentHelper();
    previewHelper->DefaultClotheses = hero->DefaultClotheses;
    for (const SkinSlot slot : kFittedSlots) {
        const ObjectRef from = hero->GetPlaceholder(slot);
        const ObjectRef to = previewHelper->GetPlaceholder(slot);
        // A slot that either side lacks is skipped, and the dummy's own placement stays.
        if (!from || !to) continue;
        to->SetLocalPose(from->LocalPosition(), from->LocalRotation());
        to->SetLocalScale(from->LocalScale());
    }
}

void PreviewManager::ResetPreviewLoadout() { PreviewLoadout.Skin = PlayerStoreProfile::CurrentLoadout().Skin; }

void PreviewManager::ShowItem(const ShopItem& button, bool showOrigin) {
    const PreviewVariables& preview = button.GameItem->PreviewVariables;
    MoveDummyTo(preview.DummyPosition, preview.PositionOffset);
    MoveCameraTo(preview.CameraPosition, preview.AdditionalCameraDistance);
    // The reference is emptied along with the removal, because many items bring no model and would
    // otherwise leave it on a destroyed object.
    if (const ObjectRef shown = std::exchange(currentPreviewObject, {})) shown->Destroy();
    // Without this, skins tried on earlier would stay on the dummy beside the new one.
    ResetPreviewLoadout();
    if (!showOrigin) SetNewItem(button.GameItem);
    // Comes after SetNewItem, which for skins changes only the loadout. With showOrigin these
    // calls dress the dummy in the hero's own look again.
    StuffManager::UpdateAllAccesories(previewHelper, &PreviewLoadout);
    StuffManager::UpdateClothes(previewHelper, &PreviewLoadout);
    AnimateDummy(*button.GameItem);
}

void PreviewManager::AnimateDummy(const GameItem& item) {
    currentPreviewAnim = item.PreviewVariables.PreviewAnimation;
    animController->SetPreviewAnimation(currentPreviewAnim);
}

void PreviewManager::SetNewItem(Item item) {
    switch (item->Type) {
        case ItemsTypes::Weapon: return SetNewWeapon(item);
        case ItemsTypes::Clothes:
            return TryOn(Expect<GameItemClothes>(item, "Trying to preview unknown item as skin."));
        case ItemsTypes::Accessory:
            return TryOn(Expect<GameItemAccessory>(item, "Trying to preview unknown item as accessory."));
        case ItemsTypes::Ability: return SetNewAbility(item);
        default:
            // Other types can be shown only through a model. Without one the dummy just keeps the
            // hero's look, and that is logged as information, not as an error.
            if (item->PreviewVariables.PreviewModel) return ShowDefaultPreview(item->PreviewVariables);
            Log::Info("Невозможно отобразить предмет, т.к не задана превью модель!");
    }
}

void PreviewManager::SetNewWeapon(Item item) {
    // Only the kind is checked here, since the model comes from the general preview data. An item
    // of the wrong kind puts nothing in the dummy's hand.
    if (!Expect<GameItemWeapon>(item, "Trying to preview unknown item as weapon.")) return;
    // Parented to the dummy's weapon placeholder with no offset, so the weapon follows the hand as
    // the pose moves.
    if (const ObjectRef model = item->PreviewVariables.PreviewModel)
        ShowModel(*model, previewHelper->PreviewWeaponPlaceholder, kZero);
}

void PreviewManager::SetNewAbility(Item item) {
    const auto ability = Expect<GameItemAbility>(item, "Trying to preview unknown item as ability.");
    if (!ability) return;
    for (const auto skin : ability->RelatedSkins) TryOn(skin);
    // The model is optional for an ability, as its skins may be all there is to see; nothing is
    // logged without one.
    if (item->PreviewVariables.PreviewModel) ShowDefaultPreview(item->PreviewVariables);
}

// Replaces whole items, not single slots. If the hero wears item 7 on two slots and skin 9 needs
// just one of them, both are first set to 0 and then the one becomes 9, so no half of item 7
// remains.
void PreviewManager::TryOn(Ref<GameItemSkin> skin) {
    // An empty reference arrives when Expect finds another kind of item, or from a gap in an
    // ability's list.
    if (!skin) return;
    const auto fill = [this](const GameItemSkin& slotsOf, int id) {
        for (const SkinSlot slot : slotsOf.OccupiedSlots) PreviewLoadout.Skin[Loadout::KeyFromSkinSlot(slot)] = id;
    };
    for (const SkinSlot slot : skin->OccupiedSlots) {
        if (const auto worn = StuffManager::ItemInSkinSlot(slot).As<GameItemSkin>()) fill(*worn, 0);
    }
    // Must follow the clearing loop, which would otherwise set the new skin's own slots back to 0.
    fill(*skin, skin->ID);
}

void PreviewManager::ShowDefaultPreview(const PreviewVariables& preview) {
    ShowModel(*preview.PreviewModel, GetTransform(preview.ItemPosition), preview.PositionOffset);
}

void PreviewManager::ShowModel(const Object& model, ObjectRef parent, Vec3 offset) {
    // Overwrites the reference without destroying what it held, so it relies on ShowItem having
    // removed the earlier model and on one model for each item shown.
    currentPreviewObject = model.Copy(parent);
    currentPreviewObject->SetLocalPose(offset, {});
}

}  // namespace Game::Shop
