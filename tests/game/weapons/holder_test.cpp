/*
 * Checks how the player's holder equips weapons, shares ammunition among them and keeps both
 * across runs. Items are equipped into a slot and drawn with ChooseSlot, and the holder's ammo
 * text shows the result. The loadout and the reserve are also stored, so some tests read them back
 * from the store or go through Restart, after which OpenRange and Stock have to set up the scene
 * again.
 */
#include "game/shop/items/game_item_ammo.hpp"
#include "game/shop/items/game_item_weapon.hpp"
#include "game/shop/loadout/player_store_profile.hpp"
#include "game/shop/service/shop_manager.hpp"
#include "game/weapons/ammo/ammo_manager.hpp"
#include "game/weapons/melee/melee_weapon.hpp"
#include "game/weapons/ranged/ranged_weapon.hpp"
#include "tests/game/weapons/range_test.hpp"

using namespace engine;
using namespace Game::Weapons;
using Game::Character::Stats::StatsList;
using Game::Shop::PlayerStoreProfile;
using Game::Shop::ShopManager;

namespace {

class HolderTest : public RangeTest {
protected:
    // Has to equal the ID in Stock, as the stored count of rounds is kept under it.
    static constexpr int kAmmoId = 7;

    HolderTest() { Stock(); }

    // Needed again after every Restart: it makes the shooter the player and registers mm9
    // ammunition in stacks of 50.
    void Stock() {
        BecomePlayer();
        Build(R"({"GameItemAmmo": {"ID": 7, "AmmoType": "mm9", "ShopVariables": {"PerStackAmount": 50}}})")
            ->Find<Game::Items::GameItemAmmo>()
            ->Init();
    }

    static Ref<Game::Items::GameItemWeapon> Item(int id, std::string_view weapon) {
        return Build(fmt::format(R"({{"GameItemWeapon": {{"ID": {}, "Weapon": "@weapons/{}"}}}})", id, weapon))
            ->Find<Game::Items::GameItemWeapon>();
    }

    // Loads the loadout first, so the answer is what was stored and not what happens to be in
    // memory. An empty slot gives 0.
    static int StoredInSlot(int slot) {
        PlayerStoreProfile::LoadLoadout();
        return PlayerStoreProfile::CurrentLoadout().Weapons[Game::Shop::Loadout::KeyFromWeaponSlot(slot)];
    }

    std::string Shown() const { return holder->AmmoText->Enabled() ? holder->AmmoText->Text() : "hidden"; }
};

TEST_F(HolderTest, EquippingWritesTheLoadoutUnlessRefusedOrLent) {
    const auto pistol = Item(1, "pistol");
    for (const int outside : {-1, 4}) EXPECT_EQ(holder->EquipWeapon(pistol, outside), -1);
    holder->LockWeponSet();
    EXPECT_EQ(holder->EquipWeapon(pistol, 2), -1);
    // Checked before anything is equipped, so an entry here could only come from one of the
    // refused calls.
    EXPECT_TRUE(PlayerStoreProfile::CurrentLoadout().Weapons.empty());
    holder->UnlockWeponSet();

    EXPECT_EQ(holder->EquipWeapon(pistol, 2), 0);
    holder->ChooseSlot(2);
    // Returns 1, the ID of the pistol it replaces, where the empty slot gave 0. The last argument
    // marks the weapon as lent, so the stored loadout keeps the pistol.
    EXPECT_EQ(holder->EquipWeapon(Item(2, "smg"), 2, true), 1);
    // Replacing the weapon in hand falls back to the fists, so the slot has to be chosen again
    // before the new one is drawn.
    EXPECT_EQ(holder->currentWeapon->Host().Name(), "Fists");
    EXPECT_EQ(InUse("pistol"), 0);
    holder->ChooseSlot(2);
    // A lent weapon shows its cartridge alone, without the reserve.
    EXPECT_EQ(Shown(), "32");
    EXPECT_EQ(StoredInSlot(2), 1);

    holder->UnEquipWeapon(2);
    EXPECT_EQ(Shown(), "hidden");
    EXPECT_TRUE(holder->WeaponSlotIsEmpty(2));
    EXPECT_EQ(StoredInSlot(2), 0);
}

TEST_F(HolderTest, ARequestIsNeededAndStaysAfterItWasPerformed) {
    const auto dummy = Dummy({0, 0, 8});
    holder->EquipWeapon(Item(1, "pistol"), 2);
    holder->ChooseSlot(2);
    // Nothing has been requested yet, so this only logs an error and fires no round.
    holder->AttackWithWeapon();
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Unsupported attack method!"});

    // One request serves both shots below, and the half second before each lets the delay between
    // shots pass. The pistol goes from 12 to 10 loaded rounds while the reserve stays at 38.
    holder->Attack(dummy);
    for (int shot = 0; shot < 2; ++shot) {
        RunSeconds(0.5f);
        holder->AttackWithWeapon();
    }
    EXPECT_EQ(Lost(dummy), 2 * holder->currentWeapon->Damage);
    EXPECT_EQ(Shown(), "10 / 38");
}

TEST_F(HolderTest, GunsShareAReserveThatIsStoredAndOutlastsTheRun) {
    holder->EquipWeapon(Item(1, "pistol"), 2);
    holder->EquipWeapon(Item(2, "smg"), 3);
    holder->ChooseSlot(2);
    EXPECT_EQ(Shown(), "12 / 38");
    holder->currentWeapon.As<RangedWeapon>()->ChangeAmmo(-5);
    holder->ChooseSlot(3);
    // The pistol's loaded rounds go back to the reserve when it is put away: 50 - 5 = 45, of which
    // the smg loads 32 and leaves 13.
    EXPECT_EQ(Shown(), "32 / 13");

    holder->ActivateFists();
    // With the fists drawn all 45 rounds are in the reserve, and one stack of 50 makes 95. Adding
    // ammunition of the type None must change nothing.
    AmmoManager::Instance()->AddAmmo(AmmoTypes::mm9);
    AmmoManager::Instance()->AddAmmo(AmmoTypes::None);
    Restart();
    OpenRange();
    Stock();
    EXPECT_EQ(AmmoManager::Instance()->GetContainer(AmmoTypes::mm9)->AmmoCount(), 95);

    ShopManager::SetBIValue(kAmmoId, 3);
    // Takes the count over from the store, replacing the 95 instead of adding to it.
    AmmoManager::Instance()->UpdateAmmo(AmmoTypes::mm9);
    EXPECT_EQ(AmmoManager::Instance()->GetContainer(AmmoTypes::mm9)->AmmoCount(), 3);
}

TEST_F(HolderTest, TheRoundsThatAnyHeroSpendsStaySpentInTheNextRun) {
    for (const bool fromShop : {false, true}) {
        // The hero that the game began with waits aside while one from the shop plays.
        if (fromShop)
            Game::Character::PlayerManager::Instance()->DefaulPlayer =
                Build(R"({"Player": {"enabled": false, "Faction": "Player",
                                     "stats": {"upgradeValues": "progression/upgrades"}}})")
                    ->Find<Game::Character::Player>();
        const auto reserve = [] { return AmmoManager::Instance()->GetContainer(AmmoTypes::mm9)->AmmoCount(); };
        // Read in each pass, as the first one has already spent 5 rounds for good.
        const int before = reserve();
        holder->EquipWeapon(Item(1, "pistol"), 2);
        holder->ChooseSlot(2);
        holder->currentWeapon.As<RangedWeapon>()->ChangeAmmo(-5);
        // Puts the pistol away, so its loaded rounds are back in the reserve and only the 5 spent
        // ones are missing after the restart.
        holder->ActivateFists();
        Restart();
        OpenRange();
        Stock();
        EXPECT_EQ(reserve(), before - 5) << (fromShop ? "a hero from the shop" : "the first hero");
    }
}

TEST_F(HolderTest, MeleeUpgradesRaiseTheDamageAndOnlyEverQuickenTheSwing) {
    const auto dummy = Dummy({0, 0, 0.6f});
    SetStat(StatsList::MeleeWeaponDamage, 3);
    SetStat(StatsList::MeleeWeaponAttackSpeed, 2);
    const auto item = Item(3, "knife");
    holder->EquipWeapon(item, 1);
    holder->ChooseSlot(1);
    RunFrames();
    // The item's own weapon is the template and keeps its values, so it serves as the measure for
    // the upgraded copy in hand.
    EXPECT_FLOAT_EQ(holder->currentWeapon->AttackDelay, item->Weapon->AttackDelay / 2);

    SetStat(StatsList::MeleeWeaponAttackSpeed, 1.5f);
    holder->UpdatePlayerStats();
    // The stat has dropped to 1.5, but the delay stays at a half: a slower value does not undo a
    // quicker one.
    EXPECT_FLOAT_EQ(holder->currentWeapon->AttackDelay, item->Weapon->AttackDelay / 2);

    holder->MeleeWeaponAttack(static_cast<int>(MeleeAttackState::StabRight1));
    RunSeconds(1);
    EXPECT_EQ(Lost(dummy), 3 * item->Weapon->Damage);
}

using SwingTest = RangeTest;

// Arms the shooter directly, without a holder or ammunition, and follows one swing from its start
// past its end. The club strikes through the trigger named in its animation, which does harm only
// during part of the swing.
TEST_F(SwingTest, HitsEachStrangerOnceAndOnlyWhileArmed) {
    const auto club = Arm<MeleeWeapon>(R"({"children": {"Strike": {"extends": "weapons/parts/strike"}}, "MeleeWeapon": {
        "Damage": 10, "MeleeAnimations": [{"AnimationState": "PunchLeft1", "DamageTrigger": "Strike", "AnimationLength": 1}]}})");
    const auto stranger = Dummy({0, 0, 1.5f});
    AddBodyPart(stranger);
    const auto companion = Dummy({0, 0, 1.5f}, "Gang");

    club->MeleeAttack(static_cast<int>(club->GetMeleeAttackState()));
    EXPECT_EQ(club->GetMeleeAttackState(), MeleeAttackState::Idle);
    RunSeconds(0.15f);
    // The stranger already stands in the trigger, but at 0.15 s it is not armed yet.
    EXPECT_EQ(Lost(stranger), 0);
    // In reach, out of reach and back within one swing: the second meeting must not hurt him
    // again, and neither must his extra body part.
    for (const float z : {1.5f, 9.0f, 1.5f}) {
        stranger->Host().SetPosition({0, 0, z});
        RunSeconds(0.3f);
    }
    // Comes 1.05 s after the start, when the animation of 1 s is over, so standing in the trigger
    // costs him nothing.
    const auto latecomer = Dummy({0, 0, 1.5f});
    RunSeconds(0.2f);
    EXPECT_EQ(Lost(stranger), 10);
    EXPECT_EQ(Lost(latecomer) + Lost(companion) + Lost(shooter), 0);

    // A new swing forgets whom the last one hit, so the stranger loses another 10.
    club->MeleeAttack(static_cast<int>(club->GetMeleeAttackState()));
    RunSeconds(0.3f);
    EXPECT_EQ(Lost(stranger), 20);
}

}  // namespace
