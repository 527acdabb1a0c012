#include "engine/scene/object_source.hpp"
#include "tools/packer/pictures/studio.hpp"
#include "tools/packer/recipes/entry.hpp"

using namespace engine;

namespace packer {
namespace {

/// With the other pictures. The catalogue is read as text, since it cannot be loaded before they exist.
constexpr int kRound = 100;

/// Takes a picture of the preview model of each item below `node` whose icon lies in the job's folder.
void ShootItems(const Json& node, const Json& settings, Job& job) {
    if (!node.IsObject()) return;
    const Json* offer = node.Find("ShopVariables");
    if (!offer) {
        for (const auto& [key, member] : node.AsObject()) ShootItems(member, settings, job);
        return;
    }
    const Json* icon = offer->Find("ItemIcon");
    if (!icon || !icon->AsString().starts_with(job.Name() + "/")) return;
    const Params none;
    const Json* ownSettings = settings.At("types").Find(node.At("Type").AsString());
    Entry entry(ownSettings ? *ownSettings : settings.At("usual"), none, job);
    Studio studio(node.At("PreviewVariables").At("PreviewModel").AsString().substr(1), entry.Value("pose"));
    job.Write(icon->AsString() + ".png",
              studio.Shoot(entry.Get<Vec2>("view"), entry.Get<Vec2>("size"), kClear).EncodePng());
}

void PackItemPictures(Job& job) {
    const Json settings = job.SourceJson();
    ShootItems(FlattenFile(settings.At("catalogue").AsString()), settings, job);
}

const StageRegistration kStage({.suffix = ".item_pictures.json",
                                .code = {"tools/packer/shop", "tools/packer/pictures", "engine/render"},
                                .build = PackItemPictures,
                                .round = kRound,
                                .needsRun = true,
                                .draws = true});

}  // namespace
}  // namespace packer
