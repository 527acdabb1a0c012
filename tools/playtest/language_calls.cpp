#include "game/foundation/localization/localization_manager.hpp"
#include "game/shop/items/items_manager.hpp"
#include "game/shop/panels/shop_info_panel.hpp"
#include "tools/playtest/calls.hpp"

using namespace engine;
using Game::Shop::ShopInfoPanel;

namespace Playtest {

/// What the game has to say in both languages.
struct LanguageCalls : Calls {
    static void Describe(Type<LanguageCalls>& type);

    /// Each text of the text table and of the catalogue's items, as its Chinese followed by its English.
    static std::vector<std::string> textsInBothLanguages() {
        std::vector<std::string> texts;
        for (auto& [chinese, english] : LocalizationManager::GetInstance().Pairs()) {
            texts.push_back(std::move(chinese));
            texts.push_back(std::move(english));
        }
        if (const auto catalogue = Game::Items::ItemsManager::Instance()) {
            for (const auto& [id, item] : catalogue->Items()) {
                const Game::Items::ShopVariables& offer = item->ShopVariables;
                texts.insert(texts.end(), {ShopInfoPanel::ChineseNameOf(offer), offer.Name,
                                           ShopInfoPanel::ChineseDescriptionOf(offer), offer.Description});
            }
        }
        return texts;
    }
};

DESCRIBE(LanguageCalls) { METHODS(textsInBothLanguages); }

}  // namespace Playtest
