/*
 * Builds a small catalogue, a screen with leftovers and a set of blank parts, has the shop manager
 * generate its buttons from them, and compares the resulting tree. A shown division becomes a
 * category button and a shelf of the same name, and the shown items beneath it become buttons in
 * the shelf's content. The checks follow the links from category to shelf to item button to
 * catalogue item.
 */
#include "game/shop/items/game_item.hpp"
#include "game/shop/panels/shop_elements.hpp"
#include "game/shop/service/shop_manager.hpp"
#include "tests/support/run_test.hpp"

using namespace engine;
using Game::Shop::ShopCategory;
using Game::Shop::ShopItem;
using Game::Shop::ShopManager;

namespace {

using ShopLayoutTest = RunTest;

// Keeps the order of the children, so the comparisons below check the order of the layout as well
// as its members.
std::vector<std::string> NamesUnder(const Object& parent) {
    std::vector<std::string> names;
    for (const Ref<Object> child : parent.Children()) names.push_back(child->Name());
    return names;
}

// The authoring command lays out a category for each shown division and a button for each shown item below it, and
// throws away what an earlier run laid out.
TEST_F(ShopLayoutTest, TheShopsButtonsAreLaidOutFromTheCatalogue) {
    // Covers the odd cases of a catalogue: a hidden item among shown ones, an item below a plain
    // object that is no item itself, and a hidden division whose Key is not marked hidden but must
    // be left out with it.
    const Ref<Object> catalogue = Build(R"({"ItemsManager": {}, "children": {
        "Guns": {"GameItem": {"ID": 1, "ShopVariables": {"isDivision": true}}, "children": {
            "Pistol": {"GameItem": {"ID": 11}},
            "Prototype": {"GameItem": {"ID": 12, "ShopVariables": {"HideInShop": true}}},
            "Holster": {"children": {"Revolver": {"GameItem": {"ID": 13}}}}}},
        "Secrets": {"GameItem": {"ID": 2, "ShopVariables": {"isDivision": true, "HideInShop": true}}, "children": {
            "Key": {"GameItem": {"ID": 21}}}},
        "Gifts": {"GameItem": {"ID": 3, "ShopVariables": {"isDivision": true}}, "children": {
            "Cash": {"GameItem": {"ID": 31}}}}}})");
    // The two children named Old stand for an earlier layout. The blanks lie below an inactive
    // parent, so the patterns themselves are not shown.
    const Ref<Object> screen = Build(R"({"children": {
        "Categories": {"children": {"Old": {}}}, "Elements": {"children": {"Old": {}}},
        "Blanks": {"active": false, "children": {
            "Category": {"Picture": {}, "ShopCategory": {"Back": ".", "Icon": "Icon"}, "children": {"Icon": {"Picture": {}}}},
            "Shelf": {"Box": {}, "children": {"Viewport": {"children": {"Content": {}}}}},
            "Button": {"Picture": {}, "ShopItem": {"Back": ".", "Icon": "Icon", "SaleImage": "Sale"},
                       "children": {"Icon": {"Picture": {}}, "Sale": {"Picture": {}}}}}}}})");
    // The links and blanks are filled in by hand, as this shop is built without a scene to supply
    // them. They must be set before GenerateUI, which reads them.
    const auto shop = Build(R"({"ShopManager": {}})")->Find<ShopManager>();
    shop->Links.Categories = screen->FindChild("Categories");
    shop->Links.Elements = screen->FindChild("Elements");
    shop->GameItemsHierarhy = catalogue;
    shop->BlankCategory = screen->FindChild("Blanks/Category");
    shop->BlankContainer = screen->FindChild("Blanks/Shelf");
    shop->BlankElement = screen->FindChild("Blanks/Button");

    shop->GenerateUI();
    // The names are read a frame later, so that the old children thrown away are no longer among
    // them.
    RunFrames(1);
    EXPECT_EQ(NamesUnder(*shop->Links.Categories), (std::vector<std::string>{"Guns", "Gifts"}));
    EXPECT_EQ(NamesUnder(*shop->Links.Elements), (std::vector<std::string>{"Guns", "Gifts"}));
    const auto guns = shop->Links.Categories->FindChild("Guns")->Find<ShopCategory>();
    EXPECT_EQ(guns->GameItem->ID, 1);
    EXPECT_EQ(guns->Container, shop->Links.Elements->FindChild("Guns"));
    EXPECT_FALSE(guns->Container->Active()) << "a category's shelf waits for its button";
    // Buttons go into the inner content and lie flat: Revolver stands next to Pistol, and the
    // Holster around it leaves no trace.
    EXPECT_EQ(NamesUnder(*guns->Content()), (std::vector<std::string>{"Pistol", "Revolver"}));
    // A button must point to its own catalogue item, not merely carry the right name.
    EXPECT_EQ(guns->Content()->FindChild("Revolver")->Find<ShopItem>()->GameItem->ID, 13);
    EXPECT_TRUE(Logged("Shop UI is generated"));
}

}  // namespace
