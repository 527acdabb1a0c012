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

const StageRegistration kRecipes({".model.json",
                                  {"tools/packer/models", "tools/packer/model_recipes", "tools/packer/recipes"},
                                  PackRecipe});
const StageRegistration kArtistsModels({".glb", {"tools/packer/models"}, PackArtistsModel});
const StageRegistration kParts({".part.json", {}, CheckPart});

}  // namespace
}  // namespace packer
