/*
 * Guides the player to an item that a quest wants bought. StartHighlightQuest hands the task to a
 * single reusable highlight, whose Init copies the glow templates; OnFrame then updates it from
 * the shop's current state, and Finish destroys the copies. The manager owns the highlight through
 * hItem, while currentHighlight only points at it and is null when nothing is running.
 */
#include "game/missions/guide/ui_highlights_manager.hpp"

#include "engine/ui/box.hpp"
#include "engine/ui/picture.hpp"
#include "game/missions/tasks/training_tasks.hpp"
#include "game/shop/items/items_manager.hpp"
#include "game/shop/service/shop_manager.hpp"

using namespace engine;
using Game::Shop::ShopManager;

DESCRIBE(Highlighter) { FIELDS(image, arrow); }

DESCRIBE(UIHighlightsManager) {
    FIELDS(m_ShopButtons, m_BuyShopButton, m_ExitShopButton, dinamicHighLightsPrefab, buttonHighlitsPrefab);
    STATE(m_TargetShopCategory, m_TargetShopItem, allConditionDone);
    METHODS(FinishedHighlightQuesst, RequeirdConditionDone);
}

void UIHighlightsManager::OnCreate() { Service<UIHighlightsManager>::Register(this); }

void UIHighlightsManager::StartHighlightQuest(Ref<Game::GlobalComponent::Qwest::BaseTask> task) {
    // The same hItem object serves every quest, so the previous run must be torn down first.
    // Otherwise its glows would stay in shopButtonsHighlights and mix with the new ones.
    if (currentHighlight) currentHighlight->DeInit();
    currentHighlight = hItem.get();
    currentHighlight->Init(task);
}

void UIHighlightsManager::OnFrame() {
    if (!currentHighlight) return;
    currentHighlight->HighlightUpdate();
    if (currentHighlight->allConditionDone) Finish();
}

void UIHighlightsManager::FinishedHighlightQuesst() {
    if (currentHighlight) Finish();
}

void UIHighlightsManager::RequeirdConditionDone() {
    if (currentHighlight) currentHighlight->RequeirdConditionDone();
}

// Callers must check currentHighlight first, because it is used here without a test.
void UIHighlightsManager::Finish() {
    currentHighlight->DeInit();
    currentHighlight = nullptr;
}

// A task that is not a purchase is logged and leaves inited false, so HighlightUpdate does nothing
// for it.
void HighlightBuyGameItem::Init(Ref<Game::GlobalComponent::Qwest::BaseTask> task) {
    const auto purchase = task.As<Game::GlobalComponent::Qwest::BuyGameItemTask>();
    if (!purchase) return Log::Error("Less than two positions");
    const auto manager = UIHighlightsManager::Instance();
    const auto shop = ShopManager::Instance();
    const auto item = Game::Items::ItemsManager::Instance()->GetItem(purchase->ItemID);
    // An unknown item or an absent shop gives a default ShopPlace. HighlightUpdate therefore tests
    // targetShopItem before it uses either target.
    const Game::Shop::ShopPlace place = item && shop ? shop->GetShopItem(item->ID) : Game::Shop::ShopPlace{};
    targetShopCategory = place.category;
    targetShopItem = place.button;
    // With no item to point at, all the shop's categories are switched on instead.
    if (!item && shop) {
        for (const auto& category : shop->GetShopCategores()) category->Host().SetActive(true);
    }
    shopButtons = manager->ShopButtons();
    buyShopButton = manager->BuyShopButton();
    exitShopButton = manager->ExitShopButton();
    for (const auto& button : shopButtons) {
        const auto glow = manager->ButtonHighlitsPrefab()->Copy(button);
        const auto highlighter = glow->Find<Highlighter>();
        const auto picture = button->Find<Picture>();
        // The copy takes over its button's art when both pictures exist; otherwise it keeps the
        // template's own.
        if (highlighter && highlighter->image && picture) highlighter->image->SetArt(picture->Art());
        shopButtonsHighlights.push_back(glow);
    }
    // The buy button is optional. Without it buyButtonHighlits stays empty, which is why later
    // uses test it.
    if (buyShopButton) {
        buyButtonHighlits = manager->ButtonHighlitsPrefab()->Copy(buyShopButton);
        buyButtonHighlits->SetActive(false);
    }
    dinamicHighLights = manager->DinamicHighLightsPrefab()->Copy(manager->Host());
    dinamicHighLights->SetActive(false);
    SetShopButtonHighlights(true);
    // Set last, once dinamicHighLights exists, since HighlightUpdate uses that object without a
    // check.
    inited = true;
}

// Picks one hint per frame. If the shop is closed or nothing is selected, both hints are hidden;
// in another category the moving one sits on the target category; in the right category with
// another item chosen it sits on the target item; with the target item chosen only the buy button
// glows.
void HighlightBuyGameItem::HighlightUpdate() {
    if (!inited || isConditionDone) return;
    const auto shop = ShopManager::Instance();
    const bool viewing = targetShopItem && shop && ShopManager::IsOpen() && shop->activeCategory && shop->currentItem;
    if (viewing && shop->currentItem == targetShopItem) {
        dinamicHighLights->SetActive(false);
        if (buyButtonHighlits) buyButtonHighlits->SetActive(true);
        return;
    }
    if (!viewing) {
        dinamicHighLights->SetActive(false);
    } else if (shop->activeCategory != targetShopCategory) {
        ShowMovingAt(targetShopCategory->Host());
    } else {
        ShowMovingAt(targetShopItem->Host());
    }
    if (buyButtonHighlits) buyButtonHighlits->SetActive(false);
}

void HighlightBuyGameItem::ShowMovingAt(Object& target) {
    dinamicHighLights->SetActive(true);
    // Only x and y come from the target's centre. The highlight keeps its own z, and with it its
    // depth.
    dinamicHighLights->SetPosition({Box::ScreenAreaOf(target).Center(), dinamicHighLights->Position().z});
    tempHighlighter = target;
}

void HighlightBuyGameItem::RequeirdConditionDone() {
    // This flag stops HighlightUpdate, which would otherwise switch the buy glow on again in the
    // next frame.
    isConditionDone = true;
    SetShopButtonHighlights(false);
    if (exitShopButton) exitShopButton->SetActive(true);
    if (buyButtonHighlits) buyButtonHighlits->SetActive(false);
}

// Also works after an Init that stopped early, because empty references are skipped. Resetting
// both flags makes the object ready for the next quest.
void HighlightBuyGameItem::DeInit() {
    isConditionDone = false;
    inited = false;
    for (const auto& glow : shopButtonsHighlights)
        if (glow) glow->Destroy();
    shopButtonsHighlights.clear();
    if (buyButtonHighlits) buyButtonHighlits->Destroy();
    if (dinamicHighLights) dinamicHighLights->Destroy();
    buyButtonHighlits = dinamicHighLights = tempHighlighter = nullptr;
}

void HighlightBuyGameItem::SetShopButtonHighlights(bool on) {
    for (const auto& glow : shopButtonsHighlights)
        if (glow) glow->SetActive(on);
}
