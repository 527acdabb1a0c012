/*
 * Picks the dummy that matches the current hero, spins the turntables it may stand on and sets its
 * pose. DummyShopController hands the chosen dummy to PreviewManager, which then takes up its
 * components. PreviewRotator works by itself on each frame, between the player's swipes and a slow
 * default turn, until ResetRotators puts the tables back.
 */
#include "game/shop/preview/preview_dummy.hpp"

#include "engine/animation/animator.hpp"
#include "engine/input/virtual_controls.hpp"
#include "game/character/player/player.hpp"
#include "game/character/player/player_manager.hpp"
#include "game/shop/preview/preview_manager.hpp"

using namespace engine;

namespace Game::Shop {
namespace {

/// A frame's turn at full input.
constexpr float kSwipeDegrees = -300;
// Counted in frames, not seconds: a spin takes about a hundred frames to die down, whatever the
// frame rate.
constexpr float kSlowdownPerFrame = 0.01f;

}  // namespace

DESCRIBE(DummyShopController) { FIELDS(DummyPrefabs); }

void DummyShopController::OnCreate() {
    previewManager = Find<PreviewManager>();
    if (!previewManager) Log::Error("previewManager is not found");
}

void DummyShopController::OnStart() {
    for (const Ref<Object> dummy : DummyPrefabs) dummy->SetActive(false);
}

// Matches by name, because the hero's DummyInShop and the room's dummy are looked up as separate
// objects. With no match all dummies are hidden and PreviewDummy keeps its former value.
void DummyShopController::ActivDummy() const {
    const Ref<Object> wanted = Character::PlayerManager::Hero().DummyInShop;
    for (const Ref<Object> dummy : DummyPrefabs) {
        dummy->SetActive(wanted && dummy->Name() == wanted->Name());
        if (!dummy->Active()) continue;
        // Must be set before DummyInit, which reads the components of whichever dummy is stored
        // here.
        previewManager->PreviewDummy = dummy;
        previewManager->DummyInit();
    }
}

DESCRIBE(PreviewRotator) {
    FIELDS(RotatableTransforms, normalRotationSpeed);
    STATE(rotationSpeed);
}

void PreviewRotator::OnStart() {
    // The rotations are stored in the order of the tables, and ResetRotators pairs them by index.
    // The list of tables must not be reordered or shortened after this.
    for (const Ref<Object> table : RotatableTransforms) defaultRotations.push_back(table->LocalRotation());
}

void PreviewRotator::OnFrame() {
    if (const float input = VirtualControls::Axis("Horizontal"); input != 0) {
        slowdown = 0;
        // The last speed under input is kept as the start of the slowdown. An input of 0.02 gives
        // -6 degrees a frame; fifty frames after release, with a normal speed of 0.1, it is
        // halfway, at about -2.95.
        startRotationSpeed = rotationSpeed = input * kSwipeDegrees;
    } else if (rotationSpeed != normalRotationSpeed) {
        slowdown += kSlowdownPerFrame;
        rotationSpeed = Lerp(startRotationSpeed, normalRotationSpeed, slowdown);
    }
    for (const Ref<Object> table : RotatableTransforms) table->Turn({0, rotationSpeed, 0});
}

void PreviewRotator::ResetRotators() {
    // Also ends a slowdown under way, since OnFrame eases the speed only while it differs from the
    // normal one.
    rotationSpeed = normalRotationSpeed;
    // Before OnStart has run there are no stored rotations, and the loop does nothing.
    for (int i = 0; i < Count(defaultRotations); ++i) RotatableTransforms.at(i)->SetLocalRotation(defaultRotations[i]);
}

REGISTER_TYPE(PrevewAnimationController);

void PrevewAnimationController::SetPreviewAnimation(PreviewAnimType type) const {
    // The animator receives the enum's number, so renumbering PreviewAnimType changes which pose
    // plays.
    Find<Animator>()->SetInt(AnimationStateName, static_cast<int>(type));
}

DESCRIBE(PreviewIKHandler) { METHODS(TurnThisShitOn, TurnThisShitOff); }

}  // namespace Game::Shop

namespace IKanimations {

REGISTER_TYPE(PreviewHandTarget);

}  // namespace IKanimations
