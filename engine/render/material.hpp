#pragma once

#include "engine/render/texture.hpp"

namespace engine {

/// A piece of GLSL that decides a material's colour: the asset "a/b" is the file "a/b.glsl". See docs/rendering.md.
class Shader final : public Asset {
public:
    static void Describe(Type<Shader>& type);

    std::string Source;
};

enum class Shading {
    /// Lit and shadowed. Solid, but see-through while the alpha of its colour is below 1.
    Lit,
    /// As `Lit`, in its own colours whatever the light.
    Unlit,
    /// Unlit, and always blended by the alpha of colour, texture and vertices: smoke, sprites, text.
    Transparent,
    /// Unlit, and added to what is behind it: fire, sparks, beams.
    Additive,
    /// A level surface with moving ripples that mirrors the sky.
    Water,
};

/// How a surface looks: its colour times its texture times the colours of its vertices.
///
/// The asset is a JSON file of these fields, or "models/x#Name" from the file "models/x.glb". It is shared by all who
/// use it; a plain C++ copy, or `MeshDrawer::OwnMaterial`, gives one to change alone.
class Material final : public Asset {
public:
    static void Describe(Type<Material>& type);

    /// 0 for one that was never set.
    float Number(const std::string& name) const;
    void SetNumber(const std::string& name, float value) { Numbers[name] = value; }
    void SetVector(const std::string& name, Vec4 value) { Vectors[name] = value; }
    /// Whether what is behind it shows through.
    bool Blended() const;

    engine::Shading Shading = Shading::Lit;
    engine::Color Color;
    Ref<engine::Texture> Texture;
    Vec2 Tiling{1, 1};
    Vec2 Offset;
    /// Light of its own, added to a lit surface.
    engine::Color Emission = kBlack;
    /// 0 is matt; towards 1 it catches the sun and mirrors the sky at its edges.
    float Gloss = 0;
    /// Above 0, whatever has less alpha than this is left out.
    float Cutoff = 0;
    bool TwoSided = false;
    bool Fogged = true;
    /// Drawn after everything else, and never hidden by it.
    bool OnTop = false;
    /// Blended things are drawn by rising order, and within one order from far to near.
    int Order = 0;

    Ref<engine::Shader> Shader;
    /// The values of the shader's uniforms, such as "_Progress".
    OrderedMap<std::string, float> Numbers;
    OrderedMap<std::string, Vec4> Vectors;
};

}  // namespace engine
