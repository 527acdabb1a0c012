/*
 * Turns asset paths into shaders and materials, and answers questions about a material's values. A
 * path with a `#` goes to the model file reader, any other to a JSON file whose fields fill a new
 * material.
 */
#include "engine/render/material.hpp"

#include "engine/render/model_file.hpp"

namespace engine {

namespace {

std::unique_ptr<Shader> LoadShader(const std::string& path) {
    auto shader = std::make_unique<Shader>();
    shader->Source = Pack::Read(path + ".glsl");
    return shader;
}

std::unique_ptr<Material> LoadMaterial(const std::string& path) {
    if (path.find('#') != path.npos) return ModelFile::ReadMaterial(path);
    Json fields = Pack::ReadJson(path + ".json");
    // Taken out first, as `Material` has no such field to read it into.
    fields.Take("$type");
    auto material = std::make_unique<Material>();
    AssetReader().Read(ValueOf(*material), fields);
    return material;
}

}  // namespace

DESCRIBE(Shader) { type.LoadedBy<LoadShader>(); }

DESCRIBE(Material) {
    type.LoadedBy<LoadMaterial>();
    FIELDS(Shading, Color, Texture, Tiling, Offset, Emission, Gloss, Cutoff, TwoSided, Fogged, OnTop, Order, Shader,
           Numbers, Vectors);
    METHODS(Number, SetNumber);
}

float Material::Number(const std::string& name) const {
    const float* value = Numbers.Find(name);
    return value ? *value : 0;
}

bool Material::Blended() const {
    // A `Lit` colour with alpha 0.5 blends; alpha in the texture alone doesn't count.
    return Shading == Shading::Transparent || Shading == Shading::Additive || Color.a < 1;
}

}  // namespace engine
