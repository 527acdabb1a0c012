/*
 * Redraws the slots of a shop dialog and routes a press on one back to its panel. UpdatePanel asks
 * the panel's virtual hooks about each slot and hands the answers to the slot, which only paints
 * them. A press then goes to BuySlot or ProceedSlot, depending on a flag that a panel may set
 * during its availability check.
 */
#include "game/shop/dialogs/shop_dialog_panel.hpp"

#include "engine/ui/ui.hpp"
#include "game/shop/service/shop_manager.hpp"

using namespace engine;

namespace Game::Shop {

DESCRIBE(DialogSlotHelper) {
    FIELDS(DialogPanel, BuyFirst, SlotIndex, Button, ButtonIcon, ItemIcon, AvailavleColor, NotAvailavleColor,
           HighlightedColor);
    METHODS(OnClick);
}

void DialogSlotHelper::OnCreate() {
    if (!Button) Button = Find<PushButton>();
    if (!ButtonIcon) ButtonIcon = Find<Picture>();
}

void DialogSlotHelper::UpdateSlot(bool available, Ref<Sprite> image, bool highlighted) {
    Button->SetUsable(available);
    const Color usual = available ? AvailavleColor : NotAvailavleColor;
    // Highlighting wins over availability for the tint, while the button still follows
    // availability alone.
    ButtonIcon->SetTint(highlighted ? HighlightedColor : usual);
    ItemIcon->SetArt(image);
    ItemIcon->Host().SetActive(bool(image));
}

void DialogSlotHelper::OnClick() { BuyFirst ? DialogPanel->BuySlot(*this) : DialogPanel->ProceedSlot(*this); }

DESCRIBE(ShopDialogPanel) {
    FIELDS(DialogPanelTypes, DialogHelpers);
    METHODS(Deinit);
}

void ShopDialogPanel::UpdatePanel(Item item) {
    if (item) currItem = item;
    for (const Ref<DialogSlotHelper> slot : DialogHelpers) ShowSlot(*slot, CheckAvailable(*slot, currItem));
}

void ShopDialogPanel::ShowSlot(DialogSlotHelper& slot, bool available) {
    // The caller has already run CheckAvailable to get its argument, so GetImage may rely on what
    // that left in the slot.
    slot.UpdateSlot(available, GetImage(slot), CheckHighlighted(slot, currItem));
}

void ShopDialogPanel::Deinit() const { ShopManager::Instance()->CloseDialogPanel(); }

}  // namespace Game::Shop
