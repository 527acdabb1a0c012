#include "tools/packer/model_recipes/model_recipe.hpp"

#include "tools/packer/model_recipes/assembly.hpp"
#include "tools/packer/model_recipes/skeleton.hpp"
#include "tools/packer/model_recipes/solids.hpp"
#include "tools/packer/models/shapes.hpp"

using namespace engine;

namespace packer {
namespace {

constexpr float kSmoothDegrees = 50;
constexpr float kJointBlendMetres = 0.1f;
constexpr int kDeepestUse = 24;
/// The share of each bone's bounds that its box of the shadow fills across, and along.
constexpr float kShadowWidth = 0.7f;
constexpr float kShadowLength = 0.92f;

/// The materials that need no declaring.
const OrderedMap<std::string, Surface> kStockMaterials{
    {"Main", {}},
    {"Gloss", {.roughness = 0.4f}},
    {"Glow", {.unlit = true}},
    {"Glass", {.color = kWhite.WithAlpha(0.55f), .roughness = 0.1f}},
};

/// What an entry hands down to the entries in it.
struct Scope {
    Params params;
    /// The "parts" of the file that is being read.
    const Json* parts = nullptr;
    int uses = 0;

    Color color;
    float shade = 1;
    /// How much darker a solid is at its foot.
    float shading = 0.12f;
    float smoothDegrees = 0;
    std::string material = "Main";
};

Color Grey(float level) { return {level, level, level}; }

Surface ReadSurface(Json fields, Job& job) {
    if (fields.IsString()) return {.fields = Json::Members{{"asset", fields}}};
    Surface surface;
    if (const Json color = fields.Take("Color"); !color.IsNull()) surface.color = job.ReadColor(color);
    if (const Json color = fields.Take("Emission"); !color.IsNull()) surface.emissive = job.ReadColor(color);
    if (const Json gloss = fields.Take("Gloss"); !gloss.IsNull()) surface.roughness = 1 - gloss.AsFloat();
    if (const Json sides = fields.Take("TwoSided"); !sides.IsNull()) surface.doubleSided = sides.AsBool();
    if (!fields.AsObject().empty()) surface.fields = std::move(fields);
    return surface;
}

void ReadStyle(Entry& entry, Scope& scope) {
    scope.color = entry.Get("color", scope.color);
    scope.shade *= entry.Get("shade", 1.0f);
    scope.shading = entry.Get("shading", scope.shading);
    scope.material = entry.Get("material", scope.material);
    const Json smooth = entry.Value("smooth");
    scope.smoothDegrees = smooth.IsBool() ? smooth.AsBool() * kSmoothDegrees : entry.Get("smooth", scope.smoothDegrees);
}

bool IsWeighted(const Vertex& vertex) { return vertex.weights != Vec4(); }

/// Whether the node's own triangles follow bones, which all of them must if any does.
bool IsSkinned(const Node& node) {
    std::set<bool> kinds;
    for (const auto& [material, geometry] : node.parts) {
        for (const Vertex& vertex : geometry.vertices) kinds.insert(IsWeighted(vertex));
    }
    if (kinds.size() > 1) throw Error("some shapes of \"{}\" have a bone and others have none", node.name);
    return kinds.contains(true);
}

void CheckSkins(const Node& node, bool atOrigin) {
    if (IsSkinned(node) && !atOrigin)
        throw Error("the node \"{}\" has bones, so it cannot be moved or turned", node.name);
    for (const Node& child : node.children) {
        CheckSkins(child, atOrigin && child.position == kZero && Angle(child.rotation, kNoRotation) == 0);
    }
}

/// The shadow of a skin: for each bone, a box within the vertices that follow it most, which follows only that bone.
/// At the size of a shadow map's texels that is the figure's outline, for a small share of its triangles. Each box
/// keeps within the skin, so that it never shades the skin's own sunlit side: it is narrower than the bounds of its
/// vertices, and a little shorter along their longest side.
OrderedMap<std::string, Geometry> ShadowOf(const OrderedMap<std::string, Geometry>& parts,
                                           const OrderedMap<std::string, Surface>& materials) {
    std::map<std::uint8_t, Bounds> boxes;
    std::string material;
    for (const auto& [name, geometry] : parts) {
        const Surface* surface = materials.Find(name);
        if (surface && surface->color.a < 1) continue;
        if (material.empty()) material = name;
        for (const Vertex& vertex : geometry.vertices) {
            const int most = static_cast<int>(std::ranges::max_element(&vertex.weights[0], &vertex.weights[0] + 4) -
                                              &vertex.weights[0]);
            boxes[vertex.bones[most]].Include(vertex.position);
        }
    }
    OrderedMap<std::string, Geometry> shadow;
    if (material.empty()) return shadow;
    Geometry& all = shadow[material];
    for (const auto& [bone, box] : boxes) {
        Vec3 size = box.Size() * kShadowWidth;
        const int along = static_cast<int>(std::ranges::max_element(&size[0], &size[0] + 3) - &size[0]);
        size[along] = box.Size()[along] * kShadowLength;
        Geometry solid = Shapes::Box(glm::max(size, Vec3(1e-3f))).Move(box.Center());
        for (Vertex& vertex : solid.vertices) {
            vertex.bones = {bone};
            vertex.weights = {1, 0, 0, 0};
        }
        all.Add(solid);
    }
    return shadow;
}

/// Gives each node with a skin its lighter copies: from afar, as `far` has it, and for the shadows.
void AddLighterSkins(Node& node, const Node* far, const OrderedMap<std::string, Surface>& materials) {
    if (IsSkinned(node)) {
        if (far) node.farParts = far->parts;
        node.shadowParts = ShadowOf(node.parts, materials);
    }
    for (Node& child : node.children) {
        const Node* same = nullptr;
        if (far) {
            const auto found = std::ranges::find(far->children, child.name, &Node::name);
            if (found != far->children.end()) same = &*found;
        }
        AddLighterSkins(child, same, materials);
    }
}

/// Reads one recipe, and the parts that it uses.
class RecipeReader {
public:
    /// From `afar`, shapes marked `"far": false` are left out, and solids are plain.
    RecipeReader(Job& job, bool afar) : job_(job), afar_(afar) {}

    /// Whether the recipe or a part of it asked for lighter copies of its skins, with `{"distance": metres}` or `{}`.
    bool WantsLighterSkins() const { return lighterSkins_; }

    Model Read(const Json& recipe) {
        model_.root = ReadRecipe(recipe, {}, {});
        model_.root.name = job_.Name();
        CheckSkins(model_.root, true);
        if (IsSkinned(model_.root))
            model_.root.children.push_back({.name = "Skin", .parts = std::exchange(model_.root.parts, {})});
        if (skeleton_) skeleton_->AddTo(model_);
        return std::move(model_);
    }

private:
    /// A recipe is an entry that may also declare things.
    Node ReadRecipe(Json recipe, const Json& arguments, Scope scope) {
        scope.params.Declare(recipe.Take("params"), arguments);
        const Json parts = recipe.Take("parts");
        if (!parts.IsNull()) scope.parts = &parts;
        if (const Json lighter = recipe.Take("lighterSkins"); !lighter.IsNull()) {
            Entry entry(lighter, scope.params, job_);
            model_.farDistance = entry.Get("distance", model_.farDistance);
            entry.RejectUnknownKeys();
            lighterSkins_ = true;
        }
        Within("materials", [&] { DeclareMaterials(scope.params.Resolve(recipe.Take("materials"))); });
        if (const Json skeleton = recipe.Take("skeleton"); !skeleton.IsNull() && !skeleton_) {
            skeleton_.emplace(skeleton.AsString(), job_);
        }
        return ReadEntry(recipe, scope);
    }

    /// The first to declare a name decides, so a model overrides the materials of its parts.
    void DeclareMaterials(const Json& materials) {
        if (materials.IsNull()) return;
        for (const auto& [name, fields] : materials.AsObject()) {
            if (!model_.materials.contains(name)) model_.materials[name] = ReadSurface(fields, job_);
        }
    }

    /// An entry with all its repeats and mirror images.
    Node ReadEntry(Json json, const Scope& scope) {
        if (json.Find("if")) {
            const Json condition = scope.params.Resolve(json.Take("if"));
            if (condition.IsNull() || condition == Json(false)) return {};
        }
        if (json.Find("far") && scope.params.Resolve(json.Take("far")) == Json(false) && afar_) return {};
        const Json axes = scope.params.Resolve(json.Take("mirror"));
        const Json repeat = json.Take("repeat");
        Node group = repeat.IsNull() ? ReadOnce(json, scope) : ReadRepeated(json, repeat, scope);
        if (axes.IsNull()) return group;
        for (const char axis : axes.AsString()) AddMirrorImage(group, axis);
        return group;
    }

    Node ReadRepeated(const Json& json, const Json& repeat, Scope scope) {
        Entry entry(repeat, scope.params, job_);
        const int count = entry.Get<int>("count");
        const Vec3 step = entry.Get("step", kZero);
        const Vec3 turn = entry.Get("turn", kZero);
        entry.RejectUnknownKeys();

        Node all;
        for (int i = 0; i < count; ++i) {
            scope.params.Set("i", i);
            Node copy = ReadOnce(json, scope);
            Assembly::Place(copy, step * static_cast<float>(i), FromEuler(turn * static_cast<float>(i)), kOne);
            for (Node& node : copy.children) node.name += std::to_string(i + 1);
            Assembly::Merge(all, std::move(copy));
        }
        return all;
    }

    void AddMirrorImage(Node& group, char axis) const {
        if (axis < 'x' || axis > 'z') throw Error("mirror: expected letters out of \"xyz\"");
        Node image = group;
        Assembly::Mirror(image, axis - 'x');
        if (axis == 'x' && skeleton_) Assembly::ForEachPart(image, [&](Geometry& part) { skeleton_->SwapSides(part); });
        Assembly::Merge(group, std::move(image));
    }

    Node ReadOnce(const Json& json, Scope scope) {
        Entry entry(json, scope.params, job_);
        ReadStyle(entry, scope);
        const Quat rotation = FromEuler(entry.Get("turn", kZero));

        Node group;
        if (auto solid = ReadSolid(entry, scope.color, afar_)) AddSolid(group, *solid, rotation, entry, scope);
        const Json arguments = entry.Value("with");
        if (entry.Has("use")) Assembly::Merge(group, ReadPart(entry.Get<std::string>("use"), arguments, scope));
        ReadShapes(group, entry.Written("shapes"), scope);
        if (entry.Has("node")) {
            group.name = entry.Get<std::string>("node");
            group = Node{.children = {std::move(group)}};
        }

        const Vec3 origin = entry.Has("on") ? Bones().JointOf(entry.Get<std::string>("on")) : kZero;
        Assembly::Place(group, origin + entry.Get("at", kZero), rotation, entry.Get("scale", kOne));
        Weigh(group, entry);
        entry.RejectUnknownKeys();
        return group;
    }

    void AddSolid(Node& group, Geometry& solid, Quat rotation, Entry& entry, const Scope& scope) {
        if (!model_.materials.contains(scope.material)) {
            if (!kStockMaterials.contains(scope.material)) throw Error("unknown material \"{}\"", scope.material);
            model_.materials[scope.material] = kStockMaterials.at(scope.material);
        }
        if (entry.Has("fade")) solid.Paint(kWhite).TintByHeight(entry.Get<Color>("fade"), scope.color);
        if (scope.smoothDegrees > 0) solid.Smooth(scope.smoothDegrees);
        // The foot that gets darker is the one after turning.
        solid.Transform(glm::mat4_cast(rotation));
        solid.TintByHeight(Grey(scope.shade * (1 - scope.shading)), Grey(scope.shade));
        group.parts[scope.material] = solid.Transform(glm::mat4_cast(Inverse(rotation)));
    }

    void ReadShapes(Node& group, const Json& written, const Scope& scope) {
        const Json shapes = written.IsString() ? scope.params.Resolve(written) : written;
        if (shapes.IsNull()) return;
        int index = 0;
        for (const Json& shape : shapes.AsArray()) {
            Within(fmt::format("shapes[{}]", index++), [&] { Assembly::Merge(group, ReadEntry(shape, scope)); });
        }
    }

    /// A part of the same file sees that file's parameters; one from another file sees only its own.
    Node ReadPart(const std::string& name, const Json& arguments, Scope scope) {
        if (++scope.uses > kDeepestUse) throw Error("\"{}\" uses itself", name);
        if (const Json* local = scope.parts ? scope.parts->Find(name) : nullptr) {
            return Within(name, [&] { return ReadRecipe(*local, arguments, scope); });
        }
        scope.params = {};
        scope.parts = nullptr;
        for (const std::string& file : {name + ".part.json", name + ".model.json"}) {
            if (!job_.HasSource(file)) continue;
            return Within(file, [&] { return ReadRecipe(Json::Parse(job_.ReadSource(file)), arguments, scope); });
        }
        throw Error("unknown part \"{}\"", name);
    }

    void Weigh(Node& group, Entry& entry) const {
        const std::string_view key = entry.Has("bone") ? "bone" : "on";
        if (!entry.Has(key)) return;
        const auto chain = entry.Value(key).IsArray() ? entry.Get<std::vector<std::string>>(key)
                                                      : std::vector{entry.Get<std::string>(key)};
        const float blend = entry.Get("blend", kJointBlendMetres);
        Assembly::ForEachPart(group, [&](Geometry& part) { Bones().Weigh(part, chain, blend); });
    }

    const Skeleton& Bones() const {
        if (!skeleton_) throw Error("bones need a \"skeleton\"");
        return *skeleton_;
    }

    Job& job_;
    bool afar_;
    bool lighterSkins_ = false;
    Model model_;
    std::optional<Skeleton> skeleton_;
};

}  // namespace

Model BuildModel(const Json& recipe, Job& job) {
    RecipeReader reader(job, false);
    Model model = reader.Read(recipe);
    if (reader.WantsLighterSkins()) {
        const Model far = RecipeReader(job, true).Read(recipe);
        AddLighterSkins(model.root, &far.root, model.materials);
    }
    return model;
}

}  // namespace packer
