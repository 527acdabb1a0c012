// Walk maps of small places, written out by hand: level floors and solid blocks.
//
//   {"floors": [{"from": [-20, -20], "to": [20, 20], "height": 0}],
//    "blocks": [{"center": [4, 1, 6], "size": [2, 2, 2], "yaw": 30}]}

#include "engine/navigation/bake.hpp"
#include "tools/packer/recipes/entry.hpp"

using namespace engine;

namespace packer {
namespace {

void AddFloor(WalkMapBaker& baker, Entry floor) {
    const Vec2 from = floor.Get<Vec2>("from");
    const Vec2 to = floor.Get<Vec2>("to");
    const float height = floor.Get("height", 0.0f);
    // The corners run in order round the edge. From [-20, -20] to [20, 20] at height 0 they are
    // (-20,0,-20), (-20,0,20), (20,0,20) and (20,0,-20). The second number of "from" and "to" is
    // z.
    baker.AddQuad({from.x, height, from.y}, {from.x, height, to.y}, {to.x, height, to.y}, {to.x, height, from.y});
    // Comes after the reads, because reading a key is what makes it known.
    floor.RejectUnknownKeys();
}

void AddBlock(WalkMapBaker& baker, Entry block) {
    // "center" and "size" have no default, while a block without "yaw" is not turned.
    baker.AddBox({block.Get<Vec3>("center"), block.Get<Vec3>("size"), block.Get("yaw", 0.0f)});
    block.RejectUnknownKeys();
}

void BakeWalkMap(Job& job) {
    const Json source = job.SourceJson();
    const Params none;
    Entry map(source, none, job);
    WalkMapBaker baker;
    const Json floors = map.Value("floors");
    for (const Json& floor : floors.AsArray()) AddFloor(baker, Entry(floor, none, job));
    const Json blocks = map.Value("blocks");
    // "blocks" may be left out, for a place that is only floors.
    if (!blocks.IsNull()) {
        for (const Json& block : blocks.AsArray()) AddBlock(baker, Entry(block, none, job));
    }
    map.RejectUnknownKeys();
    // Written last, so a fault in any entry stops the job before there is a map.
    job.Write(job.Name() + ".walk", baker.Bake());
}

const StageRegistration kStage({.suffix = ".walk.json",
                                .code = {"tools/packer/navigation", "engine/navigation"},
                                .build = BakeWalkMap});

}  // namespace
}  // namespace packer
