/*
 * Polls the localization manager each frame, so a new language shows without any event: texts are
 * looked up anew, while pictures are swapped only when the language differs from the last one
 * applied.
 */
#include "game/ui/localization/localized_elements.hpp"

#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "game/foundation/localization/localization_manager.hpp"

using namespace engine;

DESCRIBE(LocalizationText) { FIELDS(key); }

void LocalizationText::Refresh() {
    // A key without a value leaves the label as it is.
    if (const auto value = LocalizationManager::GetInstance().GetValue(key))
        Find<Label>()->SetText(Replaced(*value, "@@", "\n"));
}

DESCRIBE(LocalizationImage) { FIELDS(zh, en); }

void LocalizationImage::Refresh() {
    const std::string& language = LocalizationManager::GetInstance().Language();
    if (language == key) return;
    key = language;
    if (key == LocalizationManager::chinese) Find<Picture>()->SetArt(zh);
    if (key == LocalizationManager::english) Find<Picture>()->SetArt(en);
}
