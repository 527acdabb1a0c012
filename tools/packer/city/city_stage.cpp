#include <future>

#include "tools/packer/city/builders.hpp"
#include "tools/packer/city/outputs.hpp"

using namespace engine;

namespace packer::city {
namespace {

/// A metre of wading counts as this many on land.
constexpr float kWaterCost = 5;
/// Ground that lies more than this many metres under water is left out of the walk map.
constexpr float kWadingDepth = 1.5f;

void Build(const Works& works) {
    for (const StreetGrid::Lot& lot : works.grid.Lots()) BuildLot(works, lot);
    RandomStream random = works.RandomAt({});
    works.pieces.Place(works.plan.outskirts, Site(works.island).At(kUp * kKerbHeight), random);
    BuildPavements(works);
    BuildRoads(works);
    BuildCoast(works);
}

void BuildCity(Job& job) {
    // Records take their colours from the pack's palette, which reading it here makes an input of this job.
    job.ReadSource("palette.json");
    const auto plan = ReadRecord<Plan>(job.SourceJson());
    const StreetGrid grid = Within(
        plan.streets, [&] { return StreetGrid(ReadRecord<StreetPlan>(Json::Parse(job.ReadSource(plan.streets)))); });
    Island island{plan};
    Build({plan, grid, Pieces(plan, job), island});

    const std::string& name = job.Name();
    auto walkMap = std::async(std::launch::async, [&] { return BakeWalkMap(island); });
    auto picture = std::async(std::launch::async, [&] { return MapPicture(island).EncodePng(); });
    job.Write(name + "/meshes.glb", EncodeMeshes(island, name));
    const Json playable = IslandTemplate(island, name);
    job.Write(name + ".json", playable.Dump());
    job.Write(name + "_backdrop.json", OnlyLooks(playable).Dump());
    job.Write(name + "/map.png", picture.get());
    job.Write(name + "/map.walk", walkMap.get());
}

const StageRegistration city({.suffix = ".city.json",
                              .code = {"tools/packer/city", "tools/packer/models", "tools/packer/model_recipes",
                                       "tools/packer/recipes", "engine/navigation"},
                              .build = BuildCity,
                              .round = 1,
                              .needsRun = true});

/// Files of pieces are read by the plans that name them, and are not packed themselves.
const StageRegistration pieces({.suffix = ".pieces.json", .build = [](Job&) {}});

}  // namespace

std::string BakeWalkMap(const Island& island) {
    WalkMapBaker baker;
    const int water = baker.Area("Water", kWaterCost);
    const float level = island.plan.sea.level;
    for (const auto& [solid, surface] : island.surfaces) {
        for (std::size_t first = 0; first < surface.vertices.size(); first += 3) {
            const Vec3 a = surface.vertices[first].position, b = surface.vertices[first + 1].position,
                       c = surface.vertices[first + 2].position;
            if (std::max({a.y, b.y, c.y}) > level - kWadingDepth)
                baker.AddTriangle(a, b, c, (a + b + c).y / 3 < level ? water : 0);
        }
    }
    const int road = baker.Area("Road");
    for (const Rect& way : island.carriageways) {
        const Vec3 low = Raised(way.Min()), high = Raised(way.Max());
        baker.AddQuad(low, {low.x, 0, high.z}, high, {high.x, 0, low.z}, road);
    }
    for (const Island::Box& box : island.boxes) {
        if (box.block.center.y + box.block.size.y / 2 > level) baker.AddBox(box.block);
    }
    return baker.Bake();
}

}  // namespace packer::city
