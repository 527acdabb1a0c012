#pragma once

#include "engine/render/material.hpp"

namespace engine {
class Visual;
}

/// Draws the picture on its object through a shader while it is enabled.
class UISpriteColorBase : public engine::Component {
public:
    static void Describe(engine::Type<UISpriteColorBase>& type);

    void CreateMaterial();

    engine::Ref<engine::Shader> m_Shader;

protected:
    /// Writes the effect's values into the material, in every frame.
    virtual void UpdateShader() = 0;

    engine::Ref<engine::Visual> uispriteRenderer;
    engine::Material material;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override { UpdateShader(); }
};

/// Drains the colour.
class UIColorBlackWhite final : public UISpriteColorBase {
public:
    static void Describe(engine::Type<UIColorBlackWhite>& type);

    std::string m_MixColorPropertyName = "_MixFactor";
    /// 0 is colour and 1 is grey.
    float mixFactor = 0;

private:
    void UpdateShader() override { material.SetNumber(m_MixColorPropertyName, mixFactor); }
};

/// Lays a bright band across the picture.
class UIColorShine final : public UISpriteColorBase {
public:
    static void Describe(engine::Type<UIColorShine>& type);

    std::string m_LocationPropertyName = "_ShineLocation";
    std::string m_ShineWidthPropertyName = "_ShineWidth";
    std::string m_EmissionPropertyName = "_EmissionGain";
    /// 0 at the left edge and 1 at the right.
    float shinePositon = 0;
    float shineWidth = 0.01f;
    float shineEmission = 0.3f;

private:
    void UpdateShader() override;
};
