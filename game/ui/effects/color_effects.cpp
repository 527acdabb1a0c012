/*
 * Puts a material with an effect shader on the visual beside it while enabled, and takes it off
 * when disabled. The base class builds the material, and the derived classes write their values
 * into it in each late frame. Without a visual or a supported shader the component logs a warning
 * and disables itself.
 */
#include "game/ui/effects/color_effects.hpp"

#include "engine/render/renderer.hpp"
#include "engine/ui/visual.hpp"

using namespace engine;

DESCRIBE(UISpriteColorBase) { FIELDS(m_Shader); }

void UISpriteColorBase::OnEnable() {
    uispriteRenderer = Find<Visual>();
    if (uispriteRenderer) return CreateMaterial();
    Log::Warning("'{0}' without UISpriteRenderer, disabled.", Class().Name());
    SetEnabled(false);
}

// Needs the visual that OnEnable looks up, since it reads and sets the material there without a
// check.
void UISpriteColorBase::CreateMaterial() {
    if (!m_Shader) {
        Log::Warning("Failed to load '{0}', {1} disabled.", "Shader", Class().Name());
        return SetEnabled(false);
    }
    if (!Renderer::Supports(*m_Shader)) {
        Log::Warning("Shader '{0}' not supported, {1} disabled.", m_Shader->Path(), Class().Name());
        return SetEnabled(false);
    }
    material.SetName("UISprite/" + Class().Name());
    material.Shading = Shading::Transparent;
    material.Shader = m_Shader;
    // What the picture was drawn through before keeps its colour and the placing of its texture.
    const Ref<Material> before = uispriteRenderer->DrawnThrough();
    material.Color = before ? before->Color : kWhite;
    material.Tiling = before ? before->Tiling : Vec2(1, 1);
    material.Offset = before ? before->Offset : Vec2();
    uispriteRenderer->SetMaterial(material);
}

void UISpriteColorBase::OnDisable() {
    // The visual is null if OnEnable found none.
    if (uispriteRenderer) uispriteRenderer->SetMaterial(nullptr);
}

DESCRIBE(UIColorBlackWhite) { FIELDS(m_MixColorPropertyName, mixFactor); }

DESCRIBE(UIColorShine) {
    FIELDS(m_LocationPropertyName, m_ShineWidthPropertyName, m_EmissionPropertyName, shinePositon, shineWidth,
           shineEmission);
}

void UIColorShine::UpdateShader() {
    material.SetNumber(m_LocationPropertyName, shinePositon);
    material.SetNumber(m_ShineWidthPropertyName, shineWidth);
    material.SetNumber(m_EmissionPropertyName, shineEmission);
    // The picture's texture coordinates lie anywhere in the atlas, so the band is placed by its corners on the screen.
    const Rect area = uispriteRenderer->Area();
    // Sent with each update, so the band stays in place on a picture that moves or changes size.
    material.SetVector("_Corners",
                       {Vec2(Host().PointToWorld({area.Min(), 0})), Vec2(Host().PointToWorld({area.Max(), 0}))});
}
