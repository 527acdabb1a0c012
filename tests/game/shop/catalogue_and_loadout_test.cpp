/*
 * Covers how items are found by id, how the player's loadout is saved and loaded, and which texts
 * an item shows in each language. The catalogue tests build small item trees or the shipped
 * catalogue without loading the game scene. The loadout tests go through the profile store, with a
 * restart, a reset and a damaged text between saving and loading. One test loads the whole game,
 * because it depends on the preview room arriving later than the shop.
 */
#include "engine/os/preferences.hpp"
#include "game/foundation/profile/base_profile.hpp"
#include "game/shop/equipment/stuff_manager.hpp"
#include "game/shop/items/items_manager.hpp"
#include "game/shop/loadout/player_store_profile.hpp"
#include "game/shop/panels/shop_info_panel.hpp"
#include "game/shop/preview/preview_manager.hpp"
#include "game/shop/service/shop_manager.hpp"
#include "tests/support/run_test.hpp"

using namespace engine;
using namespace Game::Items;
using namespace Game::Shop;

namespace {

using CatalogueTest = RunTest;
using LoadoutTest = RunTest;

TEST_F(CatalogueTest, TheFirstItemKeepsAContestedIdAndHiddenOnesAreNotRegistered) {
    // Two items claim id 7, one nested in the other, and a third is inactive when the catalogue is
    // first filled.
    const Ref<Object> root = Build(R"({"ItemsManager": {}, "children": {
        "First": {"GameItem": {"ID": 7}, "children": {"Second": {"GameItem": {"ID": 7}}}},
        "Hidden": {"active": false, "GameItem": {"ID": 8}}}})");
    const auto catalogue = ItemsManager::Instance();
    catalogue->Init();
    // Showing the item and calling Init again must not add it: id 8 stays unknown because the
    // first call settled what is registered.
    root->FindChild("Hidden")->SetActive(true);
    catalogue->Init();

    const auto second = root->FindChild("First/Second")->Find<GameItem>();
    EXPECT_EQ(catalogue->GetItem(7)->Host().Name(), "First");
    // Since id 7 leads to the first item, this holds only if the second was given another id when
    // it was registered. Its ID has to be read after Init for that reason.
    EXPECT_EQ(catalogue->GetItem(second->ID), second);
    EXPECT_FALSE(catalogue->GetItem(8));
    EXPECT_FALSE(catalogue->GetItem(0));
}

TEST_F(LoadoutTest, ComesBackAfterARestartAndStartsAnewAfterAResetOrDamage) {
    PlayerStoreProfile::CurrentLoadout().PasiveSuperpowers.Conteiner[0] = 41;
    // A slot set to 0 still has an entry, and the check after the restart expects that entry to
    // come back rather than be dropped.
    PlayerStoreProfile::CurrentLoadout().Weapons[Loadout::KeyFromWeaponSlot(2)] = 0;
    PlayerStoreProfile::CurrentLoadout().Skin[Loadout::KeyFromSkinSlot(SkinSlot::Thighs)] = 12;
    PlayerStoreProfile::SaveLoadout();
    PlayerStoreProfile::SavePlayerChangerID(5);

    Restart();
    PlayerStoreProfile::LoadLoadout();
    // The reference is taken once and read again after the later loads, so it relies on
    // LoadLoadout changing the current loadout in place.
    const Loadout& loadout = PlayerStoreProfile::CurrentLoadout();
    EXPECT_EQ(loadout.PasiveSuperpowers.Conteiner, (std::vector{41, 0, 0, 0, 0}));
    EXPECT_EQ(loadout.Weapons, (OrderedMap<std::string, int>{{"WeaponSlot2", 0}}));
    EXPECT_EQ(loadout.Skin.size(), 23u);
    // The key of a skin slot need not match the slot's name: Thighs is stored under UpperLegsID.
    EXPECT_EQ(loadout.Skin.at("UpperLegsID"), 12);
    EXPECT_FALSE(Logged("Cant find saved loadout"));

    BaseProfile::ClearBaseProfileWithoutSystemSettings();
    EXPECT_EQ(PlayerStoreProfile::LoadPlayerChangerID(), 0);
    PlayerStoreProfile::LoadLoadout();
    EXPECT_TRUE(Logged("Cant find saved loadout. Creating new one."));
    EXPECT_EQ(loadout.AllValues(), std::vector<int>(23));

    // The text breaks off after a key, so it cannot be parsed. Loading must still end with a
    // loadout of zeros and not with an exception or half-read values.
    Preferences::SetString("v1_3_Loadout", "{\"Weapons\":");
    PlayerStoreProfile::LoadLoadout();
    TakeErrors();
    EXPECT_EQ(loadout.AllValues(), std::vector<int>(23));
}

TEST_F(LoadoutTest, KeysLeadBackToTheirSlots) {
    // Going through the whole enum catches a new slot whose key is missing or shared with another
    // slot.
    for (const SkinSlot slot : EnumValues<SkinSlot>())
        EXPECT_EQ(Loadout::SkinSlotFromKey(Loadout::KeyFromSkinSlot(slot)), slot);
    // Both digits must be read: 12, not 1 or 2. A key without a number throws instead of yielding
    // some slot.
    EXPECT_EQ(Loadout::WeaponSlotFromKey("WeaponSlot12"), 12);
    EXPECT_THROW(Loadout::WeaponSlotFromKey("WeaponSlotX"), Error);
}

TEST_F(LoadoutTest, AnItemCanBeEquippedBeforeThePreviewRoomHasLoaded) {
    BaseProfile::SetSkipTraining(true);
    run->LoadFirstScene("Game");
    RunFrames(2);
    // This is the premise of the test. Were the room already there, equipping would say nothing
    // about its absence.
    ASSERT_FALSE(PreviewManager::Instance()) << "the room loads in the background";
    const auto pistol = ItemsManager::Instance()->GetItem(101);
    ASSERT_TRUE(pistol);
    ShopManager::Instance()->Equip(pistol, true);
    EXPECT_TRUE(StuffManager::AlredyEquiped(pistol));
    // Waiting for the room shows that equipping early did not keep it from loading.
    EXPECT_TRUE(RunUntil([] { return bool(PreviewManager::Instance()); }, 10)) << "the room arrives later";
}

}  // namespace

TEST_F(CatalogueTest, AnItemSpeaksChineseByTheBuiltInTableFirstThenByItsOwnTexts) {
    // An empty Chinese name also leaves the Chinese description empty; the first character of an
    // empty string is its terminating zero, which counts as false.
    const auto offer = [](const char* name, const char* chineseName) {
        return ShopVariables{.Name = name,
                             .Description = "About it.",
                             .ChineseName = chineseName,
                             .ChineseDescription = chineseName[0] ? "关于它。" : ""};
    };
    // One case for each source of a text: Railgun is in the built-in table, which wins over its
    // own Chinese name; Pipit is not, so its own texts are used; Nameless has neither and keeps
    // its basic texts.
    const struct {
        ShopVariables offer;
        const char* name;
        const char* description;
    } cases[] = {
        {offer("Railgun", "电磁炮"), "轨道炮", "无敌的轨道炮！"},
        {offer("Pipit", "小鹨"), "小鹨", "关于它。"},
        {offer("Nameless", ""), "Nameless", "About it."},
    };
    for (const auto& [given, name, description] : cases) {
        Preferences::SetString("lang", "zh");
        EXPECT_EQ(ShopInfoPanel::NameOf(given), name);
        EXPECT_EQ(ShopInfoPanel::DescriptionOf(given), description) << name;
        Preferences::SetString("lang", "en");
        EXPECT_EQ(ShopInfoPanel::NameOf(given), given.Name);
        EXPECT_EQ(ShopInfoPanel::DescriptionOf(given), "About it.");
    }
}

// Chinese texts keep to Chinese punctuation; only the built-in ones are as they were written.
TEST_F(CatalogueTest, EveryItemOfTheShippedCatalogueHasItsTextsInChinese) {
    const Ref<Object> catalogue = Build(R"({"extends": "shop/catalogue"})");
    Preferences::SetString("lang", "zh");
    int items = 0;
    for (const auto& item : catalogue->FindAllInChildren<GameItem>()) {
        const ShopVariables& offer = item->ShopVariables;
        // Divisions and hidden items are left out, since the shop does not offer them for sale.
        if (offer.isDivision || offer.HideInShop) continue;
        ++items;
        const std::string name = ShopInfoPanel::NameOf(offer);
        const std::string description = ShopInfoPanel::DescriptionOf(offer);
        // Both functions are given the name and hand it back unchanged when they have no entry for
        // it, so a different result marks a built-in text.
        const bool builtIn = ShopInfoPanel::setItemName(offer.Name) != offer.Name ||
                             ShopInfoPanel::setDescription(offer.Name) != offer.Name;
        EXPECT_NE(description, offer.Description) << offer.Name;
        // An item with a built-in text may keep its name as it is; any other must have a Chinese
        // name of its own.
        EXPECT_TRUE(builtIn || name != offer.Name) << offer.Name;
        if (!builtIn) EXPECT_EQ(description.find_first_of(",.!?:;"), std::string::npos) << description;
    }
    // Without a lower bound, a catalogue that came up empty would pass the loop above without a
    // single check.
    EXPECT_GT(items, 80);
}
