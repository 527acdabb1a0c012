#pragma once

#include "engine/render/material.hpp"

namespace Game::Character {

/// Fades the see-through objects that stand in the camera's way, and brings them back when the reports stop.
/// It fades an object's shared material, and so all that use it.
class TransparencyManager final : public engine::Component {
public:
    static void Describe(engine::Type<TransparencyManager>& type);
    /// Made below the camera rig when the scene has none.
    static engine::Ref<TransparencyManager> Instance();

    /// Reports that the object is in the way.
    void UpdateObject(engine::Ref<engine::Object> object);

    /// 1 for an object without a mesh or material.
    static float GetAlpha(engine::Ref<engine::Object> object);
    static void SetAlpha(engine::Ref<engine::Object> object, float alpha);

    /// The alpha of an object that is in the way.
    float TransparencyMax = 0.5f;
    /// The smoothing times, in seconds, of the way back and of the way there.
    float TransparencyFadeOut = 0.2f;
    float TransparencyFadeIn = 0.1f;

private:
    /// An object that is fading or coming back.
    struct TransObject {
        /// Remembered, because a material outlives the objects that use it.
        engine::Ref<engine::Material> material;
        float originalAlpha = 1;
        /// Seconds since the last report.
        float fadeoutTimer = 0;
    };

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    float OriginalAlphaOf(engine::Ref<engine::Material> material) const;
    /// True once the object is back at its own alpha.
    bool Advance(TransObject& entry);

    float fadeVelocity = 0;
    engine::OrderedMap<engine::Ref<engine::Object>, TransObject> objects;
};

}  // namespace Game::Character
