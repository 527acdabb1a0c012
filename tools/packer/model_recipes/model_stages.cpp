/*
 * Registers the work for three kinds of source by file ending: recipes are built into models,
 * finished models are written unchanged beside a template derived from them, and parts just have
 * their JSON read.
 */
#include "tools/packer/model_recipes/model_recipe.hpp"

namespace packer {
namespace {

void PackRecipe(Job& job) { WriteModel(job, job.Name(), BuildModel(job.SourceJson(), job)); }

void PackArtistsModel(Job& job) {
    job.Write(job.Name() + ".json", ModelTemplate(job.Source(), job.Name()).Dump());
    job.Write(job.Name() + ".glb", job.Source());
}

/// A part exists only in the models that use it.
void CheckPart(Job& job) { job.SourceJson(); }

// Stands above the registrations because objects in a file are initialised in the order they are
// written.
const std::vector<std::string> kCode{"tools/packer/models",          "tools/packer/model_recipes",
                                     "tools/packer/recipes",         "engine/core/math.cpp",
                                     "engine/render/gltf_space.hpp", "engine/render/gltf_space.cpp"};

const StageRegistration kRecipes({".model.json", kCode, PackRecipe});
const StageRegistration kArtistsModels({".glb", kCode, PackArtistsModel});
const StageRegistration kParts({".part.json", {}, CheckPart});

}  // namespace
}  // namespace packer
