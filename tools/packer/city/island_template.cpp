/*
 * Turns a finished `Island` into what the game loads: a file of meshes and a template whose
 * objects refer to those meshes by name. `EncodeMeshes` and `TemplateWriter` walk the same sectors
 * and surfaces separately, so both have to split and name them alike, through `CellName`,
 * `ByGroundCell` and the suffix `_Far`. Sectors hold buildings and props, while the ground has
 * squares and colliders of its own. `OnlyLooks` then reduces a finished template to the objects
 * that show something.
 */
#include "tools/packer/city/outputs.hpp"
#include "tools/packer/models/model.hpp"

using namespace engine;

namespace packer::city {
namespace {

// In metres.
constexpr float kLimitThickness = 20;
// The walls are centred on height 0, so they reach 1500 metres up and as far down.
constexpr float kLimitHeight = 3000;
/// Markings are cheap, and are missed from further away than awnings.
constexpr float kGroundDetailFactor = 2;
/// A block at least this wide and tall is a building that a hero can get stuck in; the trigger that frees the hero lies
/// this far inside its walls.
constexpr float kRoomyWidth = 6;
constexpr float kRoomyHeight = 4;
constexpr float kTriggerInset = 1;

// Names both the materials in the mesh file and the parts that use them. A new `Finish` needs an
// entry, or `at` throws.
const std::map<Finish, std::string> kMaterials{
    {Finish::Plain, "plain"}, {Finish::Slabs, "slabs"}, {Finish::Soil, "soil"}, {Finish::Windows, "windows"}};
// Serves as the layer and as the first part of the mesh's name. `Solid::None` has no entry, so
// `at` throws for triangles kept under it.
const std::map<Solid, std::string> kSurfaces{{Solid::Terrain, "Terrain"}, {Solid::Building, "ComplexStaticObject"}};

std::string CellName(std::string_view kind, Island::Cell cell) {
    return fmt::format("{}_{}_{}", kind, cell.first, cell.second);
}

// Rounds to a thousandth in double precision, so a float of 0.1 is written as 0.1 and not with the
// digits of its nearest float.
Json Figure(float value) { return std::round(value * 1000.0) / 1000; }
Json Figures(Vec3 v) { return Json::Array{Figure(v.x), Figure(v.y), Figure(v.z)}; }

Json Posed(Vec3 position, float yaw = 0) {
    Json object = Json::Members{{"position", Figures(position)}};
    // An object that is not turned has no rotation written.
    if (yaw != 0) object["rotation"] = Figures({0, yaw, 0});
    return object;
}

Json BoxObject(const WalkBlock& box, const std::string& layer) {
    Json object = Posed(box.center, box.yaw);
    object["layer"] = layer;
    object["BoxCollider"]["Size"] = Figures(box.size);
    return object;
}

/// The building's own trigger that puts a hero who got inside back on the street, or nothing for a small block.
Json InsideTrigger(const WalkBlock& box) {
    // The null result tells the caller to add nothing. The smallest block that passes, 6 by 6
    // metres and 4 high, gets a trigger of 4 by 4 and 2 high.
    if (std::min(box.size.x, box.size.z) < kRoomyWidth || box.size.y < kRoomyHeight) return {};
    Json trigger = Json::Members{{"layer", "Zone"}, {"DontGoTrowBuilding", Json::Members{}}};
    trigger["BoxCollider"] = Json::Members{{"IsTrigger", true}, {"Size", Figures(box.size - Vec3(2 * kTriggerInset))}};
    return Json::Members{{"children", Json::Members{{"Inside", std::move(trigger)}}}};
}

/// Adds a child that may share its name with others.
void AddChild(Json& parent, const std::string& name, Json child) {
    Json& children = parent["children"];
    if (children.IsNull()) children = Json::Members{};
    // The number is the count of children so far, whatever their names, so it differs for each:
    // `Solid~0`, `Solid~1`.
    children.AsObject().emplace_back(fmt::format("{}~{}", name, children.AsObject().size()), std::move(child));
}

// The near mesh has a part for each finish, and the far one has a single part. The far node is
// made even when it is empty; `View` then leaves it out of the template.
void AddMeshes(Model& model, std::string_view kind, const std::map<Island::Cell, Island::Sector>& sectors,
               Finish farFinish) {
    for (const auto& [cell, sector] : sectors) {
        Node near{CellName(kind, cell)};
        for (const auto& [finish, geometry] : sector.near) near.parts[kMaterials.at(finish)] = geometry;
        model.root.children.push_back(std::move(near));
        model.root.children.push_back(
            {.name = CellName(kind, cell) + "_Far", .parts = {{kMaterials.at(farFinish), sector.far}}});
    }
}

/// Writes the template, whose meshes are named as `EncodeMeshes` names them.
class TemplateWriter {
public:
    TemplateWriter(const Island& island, const std::string& name) : island_(island), plan_(island.plan), name_(name) {}

    Json Write() const {
        Json root;
        // The paths leave out the suffix: the job writes this one as `map.walk` and the meshes as
        // `meshes.glb`.
        root["WalkMap"]["File"] = name_ + "/map";
        root["children"] = Json::Members{
            {"Sectors", Sectors()}, {"Ground", Ground()}, {"Sea", Sea()}, {"Limits", Limits()}, {"Markers", Markers()}};
        return root;
    }

private:
    std::string MeshPath(const std::string& mesh) const { return name_ + "/meshes#" + mesh; }

    // The name given here has to be that of a node made by `AddMeshes`, with `_Far` added for the
    // distant version.
    Json View(const std::string& mesh, const Island::Sector& sector, float detailDistance) const {
        Json view = Json::Members{{"Mesh", MeshPath(mesh)}, {"DrawDistance", detailDistance}, {"Skyline", true}};
        if (!sector.far.vertices.empty()) view["FarMesh"] = MeshPath(mesh + "_Far");
        return view;
    }

    Json Sectors() const {
        // Gathers meshes, solids and props by cell before anything is named, so a sector with
        // colliders or props but no mesh still gets its object.
        std::map<Island::Cell, Json> sectors;
        for (const auto& [cell, sector] : island_.sectors)
            sectors[cell]["MeshView"] = View(CellName("Sector", cell), sector, plan_.detailDistance);
        for (const Island::Box& box : island_.boxes) {
            // `Ground` writes these.
            if (box.solid == Solid::Terrain) continue;
            Json solid = BoxObject(box.block, "SimpleStaticObject");
            // The trigger comes wrapped in an object of its own, of which only the children are
            // wanted here.
            if (Json inside = InsideTrigger(box.block); !inside.IsNull()) solid["children"] = inside.At("children");
            // The cell is that of the box's own middle, which can differ from the sector its mesh
            // was drawn in.
            AddChild(sectors[island_.CellAt(box.block.center)]["children"]["Solids"], "Solid", std::move(solid));
        }
        for (const Island::Placed& prop : island_.props) {
            Json object = Posed(prop.position, prop.yaw);
            object["extends"] = prop.name;
            // The child is named after the last part of the path. Without a slash, `rfind` gives
            // `npos`, and adding 1 wraps round to 0, which keeps the whole name.
            AddChild(sectors[island_.CellAt(prop.position)]["children"]["Props"],
                     prop.name.substr(prop.name.rfind('/') + 1), std::move(object));
        }
        Json all;
        for (auto& [cell, sector] : sectors) all["children"][CellName("Sector", cell)] = std::move(sector);
        return all;
    }

    Json Ground() const {
        Json ground;
        for (const auto& [cell, sector] : island_.ground) {
            Json view = View(CellName("Ground", cell), sector, plan_.detailDistance * kGroundDetailFactor);
            view["CastShadows"] = false;
            ground["children"][CellName("Ground", cell)]["MeshView"] = std::move(view);
        }
        for (const Island::Box& box : island_.boxes) {
            if (box.solid == Solid::Terrain) AddChild(ground, "Slab", BoxObject(box.block, "Terrain"));
        }
        // A collider for each square of the ground, so that a search near one place walks a tree of that square's
        // triangles alone, of the same size in a city of any size.
        for (const auto& [solid, surface] : island_.surfaces) {
            for (const auto& [cell, part] : island_.ByGroundCell(surface)) {
                // The same name as the collision mesh of this square in `EncodeMeshes`, such as
                // `Terrain_4_5`.
                Json& object = ground["children"][CellName(kSurfaces.at(solid), cell)];
                object["layer"] = kSurfaces.at(solid);
                object["MeshCollider"]["Mesh"] = MeshPath(CellName(kSurfaces.at(solid), cell));
            }
        }
        return ground;
    }

    /// The sensors take the water's height from the object of its trigger.
    Json Sea() const {
        // With the level at 0 and the bed at -20 the trigger is 40 deep, from the surface to well
        // under the bed.
        const float depth = 2 * (plan_.sea.level - plan_.sea.bed);
        // Reaches to the outer faces of the walls made in `Limits`.
        const float width = 2 * (plan_.limit + kLimitThickness);
        Json water = BoxObject({kUp * plan_.sea.level, {width, depth, width}}, "Water");
        // Lowers the box within its object by half its depth, which puts its top at the surface
        // while the object stays at the water's height.
        water["BoxCollider"]["Center"] = Figures(kDown * depth / 2.0f);
        water["BoxCollider"]["IsTrigger"] = true;
        water["MeshView"] = Json::Members{{"Mesh", MeshPath("Water")}, {"CastShadows", false}, {"Skyline", true}};

        // The water hides the bed, so it is drawn only for a camera that is about to dive.
        Json bed;
        bed["MeshView"] = Json::Members{{"Mesh", MeshPath("SeaBed")}, {"CastShadows", false}, {"DrawDistance", 1}};
        return Json::Members{{"children", Json::Members{{"Water", water}, {"Bed", bed}}}};
    }

    Json Limits() const {
        Json limits;
        for (int side = 0; side < 4; ++side) {
            // Half the thickness further out than the limit, so the inner face stands exactly on
            // it: a limit of 500 puts the middle at 510.
            const Vec3 middle = Raised(Vec2(kCompass[side]) * (plan_.limit + kLimitThickness / 2));
            // The length includes the thickness at both ends, which closes the corners. The wall
            // runs along x before it is turned, so `kCompass` has to start along z and go round in
            // quarter turns.
            const Vec3 size(2 * (plan_.limit + kLimitThickness), kLimitHeight, kLimitThickness);
            AddChild(limits, "Limit", BoxObject({middle, size, 90.0f * side}, "Default"));
        }
        return limits;
    }

    Json Markers() const {
        // Starts as an empty object, so that an island without markers does not get a null here.
        Json markers = Json::Members{};
        std::map<std::string, int> numbers;
        for (const Island::Placed& marker : island_.markers) {
            std::string path = marker.name;
            // A path used once stays as it is. Three markers called `spawn` become `spawn1`,
            // `spawn2` and `spawn3`, in the order they were placed.
            if (std::ranges::count(island_.markers, path, &Island::Placed::name) > 1)
                path += std::to_string(++numbers[path]);
            Json* parent = &markers;
            // Goes down one group for each slash: `start/hero` enters the group `start` and leaves
            // `hero` as the marker's own name.
            for (std::size_t slash; (slash = path.find('/')) != path.npos; path.erase(0, slash + 1)) {
                parent = &(*parent)["children"][path.substr(0, slash)];
            }
            (*parent)["children"][path] = Posed(marker.position, marker.yaw);
        }
        return markers;
    }

    // These are references, so the island and the name have to outlive the writer.
    // `IslandTemplate` uses it up within one expression.
    const Island& island_;
    const Plan& plan_;
    const std::string& name_;
};

}  // namespace

// The job bakes the walk map and draws the picture from the same island on other threads
// meanwhile, so nothing here may change it.
std::string EncodeMeshes(const Island& island, const std::string& name) {
    Model model;
    const auto share = [&](const std::string& material) {
        // The materials are not described in the mesh file but point to shared ones in the plan's
        // folder.
        model.materials[material].fields["asset"] = island.plan.materials + "/" + material;
    };
    for (const auto& [finish, material] : kMaterials) share(material);
    share("water");
    AddMeshes(model, "Sector", island.sectors, Finish::Windows);
    // The ground's far version is drawn as plain, whatever finishes its near version has.
    AddMeshes(model, "Ground", island.ground, Finish::Plain);
    for (const auto& [solid, surface] : island.surfaces) {
        for (auto [cell, part] : island.ByGroundCell(surface)) {
            // Without colours and normals, neighbouring triangles share their corners.
            for (Vertex& vertex : part.vertices) vertex = {vertex.position, kUp};
            model.root.children.push_back({.name = CellName(kSurfaces.at(solid), cell), .parts = {{"plain", part}}});
        }
    }
    model.root.children.push_back({.name = "Water", .parts = {{"water", island.water}}});
    // The bed never passes through `AddTo`, so its texture is mapped here, on a copy.
    model.root.children.push_back({.name = "SeaBed", .parts = {{"soil", Geometry(island.seaBed).MapTexture(kOne)}}});
    return EncodeGlb(model, name + "/meshes");
}

// Works from the leaves up: a child with nothing to show comes back null and is dropped, and so is
// a parent left with neither a mesh nor children. Colliders, triggers, props, markers and the walk
// map disappear this way.
Json OnlyLooks(const Json& object) {
    Json looks;
    if (const Json* view = object.Find("MeshView")) looks["MeshView"] = *view;
    if (const Json* children = object.Find("children")) {
        for (const auto& [name, child] : children->AsObject()) {
            if (Json childLooks = OnlyLooks(child); !childLooks.IsNull())
                looks["children"][name] = std::move(childLooks);
        }
    }
    // Comes last, because a pose alone is no reason to keep an object. One that stays needs it, as
    // the water does to lie at the sea's level.
    for (const char* pose : {"position", "rotation"}) {
        if (!looks.IsNull() && object.Find(pose)) looks[pose] = object.At(pose);
    }
    return looks;
}

Json IslandTemplate(const Island& island, const std::string& name) { return TemplateWriter(island, name).Write(); }

}  // namespace packer::city
