/*
 * Makes a PNG for every entry under "pictures" in a source file. PackPictures merges the shared
 * settings with those of each entry, and TakePicture reads the result and shoots it in a Studio of
 * its own.
 */
#include "tools/packer/pictures/studio.hpp"
#include "tools/packer/recipes/entry.hpp"

using namespace engine;

namespace packer {
namespace {

constexpr Vec2 kDefaultView{35, 18};
constexpr Vec2 kDefaultSize{256, 256};
/// After every stage that makes what a template can refer to.
constexpr int kRound = 100;

Image TakePicture(const Json& json, Job& job) {
    const Params none;
    Entry entry(json, none, job);
    Studio studio(entry.Get<std::string>("of"), entry.Value("pose"));
    Image image =
        studio.Shoot(entry.Get("view", kDefaultView), entry.Get("size", kDefaultSize), entry.Get("background", kClear));
    // Has to follow the reads above, including those in the call to Shoot.
    entry.RejectUnknownKeys();
    return image;
}

/// The keys beside "pictures" hold for every picture that does not have its own.
void PackPictures(Job& job) {
    Json shared = job.SourceJson();
    // Taken out, not just read, so that the list itself does not end up in the settings of each
    // picture and get rejected there.
    const Json pictures = shared.Take("pictures");
    for (const auto& [name, picture] : pictures.AsObject()) {
        Json settings = shared;
        // A plain string is short for an object with only "of".
        const Json own = picture.IsString() ? Json(Json::Members{{"of", picture}}) : picture;
        // A key is replaced whole: a picture with its own "pose" keeps none of the shared angles.
        for (const auto& [key, value] : own.AsObject()) settings[key] = value;
        const Image image = Within(name, [&] { return TakePicture(settings, job); });
        job.Write(fmt::format("{}/{}.png", job.Name(), name), image.EncodePng());
    }
}

const StageRegistration kStage({.suffix = ".pictures.json",
                                .code = {"tools/packer/pictures", "engine/render"},
                                .build = PackPictures,
                                .round = kRound,
                                .needsRun = true,
                                .draws = true});

}  // namespace
}  // namespace packer
