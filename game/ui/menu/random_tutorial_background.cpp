/*
 * Switches between tutorial entries, each a set of objects with pictures to highlight. Enabling
 * the component shows a random entry; NextTutorial then walks the list in order from its own
 * index, which the random pick does not move.
 */
#include "game/ui/menu/random_tutorial_background.hpp"

using namespace engine;

namespace {

constexpr float kFadedAlpha = 0.5f;

}  // namespace

DESCRIBE(RandomTutorialBackground::Tutorial) { FIELDS(name, Objects, ImageForAccentuation, Enabled); }

void RandomTutorialBackground::Tutorial::SetEnabled(bool enabled) {
    for (const Ref<Object> object : Objects) object->SetActive(enabled);
    // Fading sets the alpha and does not multiply it, so disabling an entry twice still leaves
    // 0.5.
    for (const Ref<Picture> image : ImageForAccentuation)
        image->SetTint(enabled ? kWhite : image->Tint().WithAlpha(kFadedAlpha));
    Enabled = enabled;
}

DESCRIBE(RandomTutorialBackground) {
    FIELDS(tutorials, indexOfNextTutorial);
    METHODS(NextTutorial, DeactivateAllTutorials);
}

void RandomTutorialBackground::OnEnable() { Random().Pick(tutorials).SetEnabled(true); }

void RandomTutorialBackground::NextTutorial() {
    // Not only the one before: the random first one may be any, and would stay on top of the others.
    DeactivateAllTutorials();
    // Wraps at the end: with three entries, index 3 becomes 0. The list must hold at least one
    // entry, or at() throws.
    if (indexOfNextTutorial >= Count(tutorials)) indexOfNextTutorial = 0;
    tutorials.at(indexOfNextTutorial++).SetEnabled(true);
}

void RandomTutorialBackground::DeactivateAllTutorials() {
    for (Tutorial& tutorial : tutorials) tutorial.SetEnabled(false);
}
