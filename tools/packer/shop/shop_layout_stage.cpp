/*
 * Writes the parts of the shop that follow from its catalogue, as JSON fragments. The buttons come
 * from the loaded catalogue, whose shelves and pieces supply the paths in the panel. The dummies
 * come from the flattened text of the same catalogue, searched for heroes. The settings name the
 * blanks that the entries extend.
 */
#include "engine/scene/object_source.hpp"
#include "engine/ui/sprite.hpp"
#include "game/shop/panels/shop_info_panel.hpp"
#include "game/shop/service/shop_layout.hpp"
#include "tools/packer/stage.hpp"

using namespace engine;
using Game::Items::GameItem;

namespace packer {
namespace {

/// After the pictures that the catalogue refers to.
constexpr int kRound = 101;

Json Extending(const Json& blank, Json::Members with) {
    return Json::Members{{"extends", blank}, {"with", std::move(with)}};
}

// The leading "/" is put before the path of the item's host, while the icon's path is used as it
// is.
Json Button(const Json& blank, const GameItem& item, const std::string& text) {
    return Extending(
        blank, {{"item", "/" + item.Host().Path()}, {"icon", item.ShopVariables.ItemIcon->Path()}, {"text", text}});
}

/// A fragment of the shop's panel, with the buttons of all categories and items.
Json Buttons(const Json& settings, bool chinese) {
    Json panel = Json::Members{{"fragment", true}};
    for (const Game::Shop::ShopShelf& shelf :
         Game::Shop::ShopLayout(*Assets::Template(settings.At("catalogue").AsString()))) {
        const GameItem& division = *shelf.button.item;
        Json category = Button(settings.At("category"), division, division.ShopVariables.Name);
        // Points at the row created below, under "Elements" and with the same path. The two must
        // change together.
        category["with"]["container"] = "#Elements/" + shelf.row.Path();
        panel["children"]["Categories"]["children"][shelf.button.Path()] = category;

        Json& row = panel["children"]["Elements"]["children"][shelf.row.Path()];
        row["extends"] = settings.At("container");
        for (const Game::Shop::ShopPiece& piece : shelf.items) {
            const std::string& english = piece.item->ShopVariables.Name;
            row["children"][piece.Path()] =
                Button(settings.At("element"), *piece.item,
                       chinese ? Game::Shop::ShopInfoPanel::ChineseNameOf(piece.item->ShopVariables) : english);
        }
    }
    return panel;
}

// Goes on into the children of a hero too. The first character of the model's path is dropped.
void CollectHeroModels(const Json& node, std::vector<std::string>& models) {
    if (const Json* hero = node.Find("GameItemPlayerChanger"))
        AddOnce(models, hero->At("PreviewVariables").At("PreviewModel").AsString().substr(1));
    if (const Json* children = node.Find("children")) {
        for (const auto& [name, child] : children->AsObject()) CollectHeroModels(child, models);
    }
}

/// A fragment of the preview room, with a dummy for every hero. Each is named after its model.
Json Dummies(const Json& settings) {
    // The default hero comes first, and has a dummy even if the catalogue does not offer it.
    std::vector models{settings.At("defaultHero").AsString()};
    CollectHeroModels(FlattenFile(settings.At("catalogue").AsString()), models);
    Json room = Json::Members{{"fragment", true}};
    for (const std::string& model : models) {
        // "a/b/knight" becomes "knight", and a path without a slash stays whole. The name is the
        // key of the dummy, so it has to differ between models.
        const std::string name = model.substr(model.rfind('/') + 1);
        room["children"]["Dummies"]["children"][name]["extends"] = Json::Array{settings.At("dummy"), model};
        // Has to match the place of the child set above.
        room["DummyShopController"]["DummyPrefabs"].Append("Dummies/" + name);
    }
    return room;
}

// The two button files differ in the texts of the items only; categories keep the same name in
// both.
void PackLayout(Job& job) {
    const Json settings = job.SourceJson();
    job.Write(job.Name() + "/buttons.json", Buttons(settings, false).Dump());
    job.Write(job.Name() + "/buttons@zh.json", Buttons(settings, true).Dump());
    job.Write(job.Name() + "/dummies.json", Dummies(settings).Dump());
}

const StageRegistration kStage({.suffix = ".shop.json",
                                .code = {"tools/packer/shop", "game/shop/service", "game/shop/panels"},
                                .build = PackLayout,
                                .round = kRound,
                                .needsRun = true});

}  // namespace
}  // namespace packer
