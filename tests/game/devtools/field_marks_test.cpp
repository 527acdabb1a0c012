/*
 * Checks the marks that tell the developer inspector how to show a field: pick lists, buttons and
 * separators. Marks are tied to fields and methods by name in text, so the tests look those names
 * up in the type descriptions, where a misspelt one would otherwise surface only in use. The last
 * test runs some of the actions behind the buttons, writing an upgrade list to its file and
 * reading it back, and giving a weapon item its preview model.
 */
#include "engine/dev/inspector_marks.hpp"
#include "engine/os/device.hpp"
#include "game/character/transformation/transformer.hpp"
#include "game/missions/authoring/task_nodes.hpp"
#include "game/missions/progression/stats_manager.hpp"
#include "game/missions/statistics/statistics_drawer.hpp"
#include "game/shop/items/game_item_weapon.hpp"
#include "game/vehicles/tank/drivable_tank.hpp"
#include "game/weapons/weapon.hpp"
#include "tests/support/run_test.hpp"

using namespace engine;

namespace {

TEST(FieldMarksTest, MarkedTextsArePickedFromTheirListsByName) {
    EXPECT_EQ(DevGui::PickListNamed("MarkType"),
              (std::vector<std::string>{"None", "Pickup", "Kill", "Enter", "Exit", "Use"}));
    const std::vector<std::string> forms = DevGui::PickListNamed("TransformerType");
    // The names are compared with the enum by sorted order and by number, so a new enum member
    // needs no change here.
    EXPECT_TRUE(std::is_sorted(forms.begin(), forms.end()));
    EXPECT_EQ(forms.size(), EnumOf<Game::Character::TransformerType>().Members().size());
    // An unknown list name is an error, not an empty list.
    EXPECT_THROW(DevGui::PickListNamed("Colours"), Error);

    const TypeInfo& node = TypeOf<Game::GlobalComponent::Qwest::CollectItemTaskNode>();
    for (const char* field : {"MarksTypeNPC", "MarksTypePickUp"}) {
        const DevGui::InspectorMarks* marks = DevGui::MarksOf(node, field);
        ASSERT_TRUE(marks && marks->selective) << field;
        EXPECT_EQ(marks->selective->ValidTagsContainerName, "MarkType");
    }
    // A field without marks gives null, so callers must test the pointer before reading it.
    EXPECT_FALSE(DevGui::MarksOf(node, "ItemCount"));
}

// A mark on a field that is not described, or a button whose action is not, would show nothing or throw.
TEST(FieldMarksTest, EveryMarkIsOnADescribedFieldAndEveryButtonRunsADescribedAction) {
    int titled = 0;
    for (const auto& [type, field] : DevGui::MarkedFields()) {
        EXPECT_TRUE(type->FindField(field)) << type->Name() << "." << field;
        const DevGui::InspectorMarks* marks = DevGui::MarksOf(*type, field);
        if (marks->button) EXPECT_TRUE(type->FindMethod(marks->button->MethodName)) << marks->button->MethodName;
        if (marks->separator && !marks->separator->title.empty()) ++titled;
    }
    // The loop above would pass with nothing registered; this lower bound makes sure the marks are
    // really there.
    EXPECT_GE(titled, 40);

    // The field that carries a button and the method it runs have different names, so both are
    // spelled out.
    const struct {
        const TypeInfo& type;
        const char* field;
        const char* action;
    } buttons[] = {
        {TypeOf<Game::Character::Stats::UpgradeList>(), "SaveJson", "SaveToJson"},
        {TypeOf<Game::Character::Stats::UpgradeList>(), "LoadJson", "LoadFromJson"},
        {TypeOf<Game::Character::Stats::UpgradeList>(), "ResetValues", "Reset"},
        {TypeOf<TransformerStatColor>(), "saveColors", "SaveColors"},
        {TypeOf<Game::Items::GameItemWeapon>(), "CreatePrevMod", "AutoCreatePreviewModel"},
    };
    for (const auto& [type, field, action] : buttons) {
        const DevGui::InspectorMarks* marks = DevGui::MarksOf(type, field);
        ASSERT_TRUE(marks && marks->button) << field;
        EXPECT_EQ(marks->button->MethodName, action);
    }
    const DevGui::InspectorMarks* tank = DevGui::MarksOf(TypeOf<Game::Vehicle::DrivableTank>(), "GunController");
    ASSERT_TRUE(tank && tank->separator);
    EXPECT_EQ(tank->separator->title, "Tank Links");
}

using ListsTest = RunTest;

TEST_F(ListsTest, AListIsWrittenToItsFileAndReadBackAndAWeaponGetsItsPreviewModel) {
    using Game::Character::Stats::UpgradeList;
    UpgradeList list;
    list.Reset();
    // A value set by hand after the reset shows that the loaded data comes from the file and not
    // from the defaults.
    list.Item(2).values[3] = 7.5f;
    list.SaveToJson();
    // The row count is taken before Clear, or there would be nothing to compare the loaded list
    // with.
    const int rows = list.Count();
    list.Clear();
    list.LoadFromJson();
    ASSERT_EQ(list.Count(), rows);
    EXPECT_EQ(list.Item(2).values[3], 7.5f);
    // Name and stat were not edited, so after loading they must still match those of a newly reset
    // list.
    UpgradeList fresh;
    fresh.Reset();
    EXPECT_EQ(list.Item(2).name, fresh.Item(2).name);
    EXPECT_EQ(list.Item(2).stat, fresh.Item(2).stat);

    const auto weapon =
        Build(R"({"GameItemWeapon": {"Weapon": "@weapons/pistol"}})")->Find<Game::Items::GameItemWeapon>();
    weapon->AutoCreatePreviewModel();
    ASSERT_TRUE(weapon->PreviewVariables.PreviewModel);
    // The preview model is the very object that hosts the weapon, not a copy of it.
    EXPECT_EQ(weapon->PreviewVariables.PreviewModel.Get(), &weapon->Weapon->Host());
}

}  // namespace
