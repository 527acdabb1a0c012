/*
 * Fades objects by writing the alpha of their shared materials, and restores it later.
 * UpdateObject only adds an object or resets its timer; OnFrame then moves the alphas, towards
 * TransparencyMax while reports keep coming and back once they stop. An entry stays until its
 * alpha is restored, so the original is known all that time.
 */
#include "game/camera_input/collision/transparency_manager.hpp"

#include "engine/render/mesh_view.hpp"
#include "game/camera_input/utilities/camera_instance.hpp"

using namespace engine;

namespace Game::Character {
namespace {

/// Seconds without a report after which an object begins to come back.
constexpr float fadeoutTimerMax = 0.1f;
/// Less than a step of an eight-bit colour.
constexpr float kAlphaTolerance = 0.002f;

Ref<Material> MaterialOf(Ref<Object> object) {
    const Ref<MeshView> view = object ? object->Find<MeshView>() : nullptr;
    return view ? view->SharedMaterial() : nullptr;
}

float AlphaOf(Ref<Material> material) { return material ? material->Color.a : 1; }

void SetAlphaOf(Ref<Material> material, float alpha) {
    if (material) material->Color.a = alpha;
}

}  // namespace

DESCRIBE(TransparencyManager) {
    FIELDS(TransparencyMax, TransparencyFadeOut, TransparencyFadeIn);
    METHODS(GetAlpha);
}

Ref<TransparencyManager> TransparencyManager::Instance() {
    return Utils::CameraInstance::ServiceOf<TransparencyManager>("TransparencyManager");
}

float TransparencyManager::GetAlpha(Ref<Object> object) { return AlphaOf(MaterialOf(object)); }

void TransparencyManager::SetAlpha(Ref<Object> object, float alpha) { SetAlphaOf(MaterialOf(object), alpha); }

void TransparencyManager::OnCreate() { Service<TransparencyManager>::Register(this); }

void TransparencyManager::UpdateObject(Ref<Object> object) {
    if (TransObject* entry = objects.Find(object)) {
        entry->fadeoutTimer = 0;
        return;
    }
    const Ref<Material> material = MaterialOf(object);
    const float originalAlpha = OriginalAlphaOf(material);
    objects[object] = {material, originalAlpha};
}

// Another object may have faded this material already. Its present alpha, say 0.5, would then be
// taken for the original and restored in place of 1, so an entry with the same material is asked
// first.
float TransparencyManager::OriginalAlphaOf(Ref<Material> material) const {
    for (const auto& [object, entry] : objects) {
        if (entry.material == material) return entry.originalAlpha;
    }
    return AlphaOf(material);
}

void TransparencyManager::OnFrame() {
    for (auto& [object, entry] : objects) {
        if (!Advance(entry)) continue;
        // The loop ends here because the map it walks has changed. Entries further on advance next
        // frame.
        objects.erase(object);
        return;
    }
}

bool TransparencyManager::Advance(TransObject& entry) {
    entry.fadeoutTimer += Time::Delta();
    // At 0.03 seconds a frame, an unreported object still fades at 0.09 and turns back at 0.12.
    const bool fadeIn = entry.fadeoutTimer <= fadeoutTimerMax;
    const float alpha = SmoothDamp(AlphaOf(entry.material), fadeIn ? TransparencyMax : entry.originalAlpha,
                                   fadeVelocity, fadeIn ? TransparencyFadeIn : TransparencyFadeOut);
    // Smoothing creeps up on its goal, so close enough counts as back, and the exact original is
    // then written.
    const bool back = !fadeIn && (!entry.material || std::abs(alpha - entry.originalAlpha) < kAlphaTolerance);
    SetAlphaOf(entry.material, back ? entry.originalAlpha : alpha);
    return back;
}

void TransparencyManager::OnDestroy() {
    for (const auto& [object, entry] : objects) SetAlphaOf(entry.material, entry.originalAlpha);
}

}  // namespace Game::Character
