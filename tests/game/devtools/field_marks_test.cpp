#include "engine/dev/inspector_marks.hpp"
#include "game/character/transformation/transformer.hpp"
#include "game/missions/authoring/task_nodes.hpp"
#include "tests/support/run_test.hpp"

using namespace engine;

namespace {

TEST(FieldMarksTest, MarkedTextsArePickedFromTheirListsByName) {
    EXPECT_EQ(DevGui::PickListNamed("MarkType"),
              (std::vector<std::string>{"None", "Pickup", "Kill", "Enter", "Exit", "Use"}));
    const std::vector<std::string> forms = DevGui::PickListNamed("TransformerType");
    EXPECT_TRUE(std::is_sorted(forms.begin(), forms.end()));
    EXPECT_EQ(forms.size(), EnumOf<Game::Character::TransformerType>().Members().size());
    EXPECT_THROW(DevGui::PickListNamed("Colours"), Error);

    const TypeInfo& node = TypeOf<Game::GlobalComponent::Qwest::CollectItemTaskNode>();
    for (const char* field : {"MarksTypeNPC", "MarksTypePickUp"}) {
        const DevGui::InspectorMarks* marks = DevGui::MarksOf(node, field);
        ASSERT_TRUE(marks && marks->selective) << field;
        EXPECT_EQ(marks->selective->ValidTagsContainerName, "MarkType");
    }
    EXPECT_FALSE(DevGui::MarksOf(node, "ItemCount"));
}

}  // namespace
