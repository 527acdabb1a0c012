/*
 * Checks ability slots that are mirrored in the stored loadout, and a shield whose damage outlives
 * the object. A small ability that just records whether it is on shows which slots are in effect.
 * The slots are loaded from the loadout, changed through the manager and written back, while the
 * shield passes its remaining health on to the shield built next.
 */
#include "engine/physics/collider.hpp"
#include "game/character/powers/power_shield.hpp"
#include "game/shop/items/game_item_ability.hpp"
#include "game/shop/loadout/player_store_profile.hpp"
#include "game/shop/service/shop_manager.hpp"
#include "tests/support/run_test.hpp"

using namespace engine;
using namespace Game::Character;

namespace {

class Lamp final : public Game::Items::GameItemAbility {
public:
    void Enable() override { lit = true; }
    void Disable() override { lit = false; }

    bool lit = false;
};
// Makes the type known by name, so that the item tree below can build one from JSON.
REGISTER_TYPE(Lamp);

class AbilitiesTest : public RunTest {
protected:
    static Ref<Lamp> Ability(int id) {
        return Object::Create("Ability")->Add<Lamp>([id](Lamp& lamp) { lamp.ID = id; });
    }

    static Ref<PowerShield> Shield() {
        return Build(
                   R"({"SphereCollider": {}, "MeshView": {}, "PowerShield": {"powerShieldIsActive": true, "Health": {"Max": 200},
                         "posForVehicleForm": [0, 2, 0]}})")
            ->Find<PowerShield>();
    }
};

TEST_F(AbilitiesTest, SlotsSwitchTheirAbilitiesAndAreWrittenToTheLoadout) {
    const auto& passive = Game::Shop::PlayerStoreProfile::CurrentLoadout().PasiveSuperpowers.Conteiner;
    const auto first = Ability(11);
    const auto second = Ability(12);
    PlayerAbilityManager::LoadAbilities();
    // Slots count through both rows: 0 to 2 are the active ones and 3 onwards the passive ones, so
    // slot 4 is the second passive entry.
    PlayerAbilityManager::AddAbility(first, 4);
    EXPECT_TRUE(first->lit);
    PlayerAbilityManager::AddAbility(second, 4);
    EXPECT_TRUE(second->lit && !first->lit);
    EXPECT_FALSE(PlayerAbilityManager::IsAbilityAdded(first));
    EXPECT_EQ(passive, (std::vector{0, 12, 0, 0, 0}));

    PlayerAbilityManager::RemoveAbility(second);
    EXPECT_FALSE(second->lit);
    EXPECT_EQ(passive, std::vector<int>(5));
    EXPECT_ANY_THROW(PlayerAbilityManager::AddAbility(first, 9));
}

TEST_F(AbilitiesTest, ANonAbilityInAStoredSlotLeavesThatSlotEmptyAndTheShopStartsWithTheRest) {
    Build(R"({"ItemsManager": {}, "children": {"Hat": {"GameItem": {"ID": 20}}, "Rope": {"Lamp": {"ID": 11}},
              "Glide": {"Lamp": {"ID": 12}}}})");
    Game::Shop::ShopManager::SetBIValue(20, 1);
    auto& loadout = Game::Shop::PlayerStoreProfile::CurrentLoadout();
    // The loadout must be filled before the shop is built, because the shop reads it as it starts.
    // Entry 20 is a hat and no ability, and passive entry 0 lands in slot 3.
    loadout.ActiveSuperpowers.Conteiner = {20, 11, 0};
    loadout.PasiveSuperpowers.Conteiner[0] = 12;
    *PlayerAbilityManager::numberOfPanels = 5;

    const auto shop = Build(R"({"ShopManager": {}})")->Find<Game::Shop::ShopManager>();
    const auto& slots = *PlayerAbilityManager::allAbility;
    EXPECT_FALSE(slots.at(0));
    ASSERT_TRUE(slots.at(1) && slots.at(3));
    EXPECT_TRUE(slots.at(1).As<Lamp>()->lit && slots.at(3).As<Lamp>()->lit);
    EXPECT_TRUE(Logged("The loadout has the item 20 in ability slot 0, but it is no ability"));
    EXPECT_EQ(shop->GetBIValue(20, false), 1) << "the hat is still the player's";

    PlayerAbilityManager::SaveAbilities();
    EXPECT_EQ(loadout.ActiveSuperpowers.Conteiner, (std::vector{0, 11, 0}));
    EXPECT_EQ(loadout.PasiveSuperpowers.Conteiner, (std::vector{12, 0, 0, 0, 0}));
}

TEST_F(AbilitiesTest, ShieldKeepsItsShareOfHealthUntilItBreaksAndIsBoughtAgain) {
    Shield()->OnHit(DamageType::Bullet, {}, 120, kZero, kZero);
    // A second shield begins with the 80 of 200 that the first had left, though both are built
    // from the same text.
    const auto shield = Shield();
    EXPECT_FLOAT_EQ(shield->Health->Current, 80);

    shield->OnHit(DamageType::Bullet, {}, 500, kZero, kZero);
    EXPECT_FALSE(shield->powerShieldIsActive || shield->Find<Collider>()->Enabled());
    EXPECT_FALSE(Shield()->powerShieldIsActive);

    // After the purchase the shield is switched on and set up again. It then starts from the full
    // 200, so 50 damage leaves 150.
    PowerShield::OnBuy();
    shield->SetActivePowerShield(true);
    shield->SetUp();
    shield->OnHit(DamageType::Bullet, {}, 50, kZero, kZero);
    EXPECT_FLOAT_EQ(shield->Health->Current, 150);
}

TEST_F(AbilitiesTest, ShieldFollowsAChangeOfForm) {
    const auto shield = Shield();
    shield->Transformation(true, 1);
    RunSeconds(0.5f);
    // Halfway through a change of one second the shield is halfway up to y 2; the later check
    // shows that it stops there exactly.
    EXPECT_NEAR(shield->Host().LocalPosition().y, 1, 0.05f);
    RunSeconds(1);
    EXPECT_EQ(shield->Host().LocalPosition().y, 2);
}

}  // namespace
