/*
 * Encodes a model as a binary glTF file and puts it into the pack beside its template. GlbWriter
 * walks the node tree once: each node's triangles are welded into indexed vertices, compared with
 * the rigid meshes already written, and appended as accessors to one shared buffer. The skin comes
 * after the walk, because it looks up bones among the nodes placed on the way. Geometry stays in
 * the engine's space until it is stored, and is mirrored into glTF's space at that point. A writer
 * gathers its state in `file_` and serves for a single call of Write.
 */
#include <tiny_gltf.h>

#include <glm/gtc/type_precision.hpp>
#include <sstream>

#include "engine/render/gltf_space.hpp"
#include "tools/packer/models/model.hpp"

using namespace engine;

namespace packer {
namespace {

/// A vertex as it lies in the file. It has no padding, so that its bytes can be compared.
struct StoredVertex {
    // The fields take 12 + 12 + 8 + 8 + 4 + 16 = 60 bytes. A new field must leave no gap, or stray
    // padding bytes would make equal vertices look different.
    Vec3 position;
    Vec3 normal;
    glm::u16vec4 color;
    Vec2 uv;
    std::array<std::uint8_t, 4> joints;
    Vec4 weights;
};

/// Triangles that share their equal vertices, in glTF's space.
struct StoredPart {
    std::vector<StoredVertex> vertices;
    std::vector<std::uint32_t> indices;
};

// Uses a vertex's bytes as its key, so vertices are shared only when they match bit for bit. A new
// vertex gets the current vertex count as its index, which is where it is then appended.
StoredPart Weld(const Geometry& geometry) {
    constexpr float kFullChannel = 65535;
    StoredPart part;
    std::unordered_map<std::string, std::uint32_t> indexOf;
    for (const Vertex& vertex : geometry.vertices) {
        if (!IsFinite(vertex.position) || !IsFinite(vertex.normal)) throw Error("a shape is flattened to nothing");
        // Clamped first, since a channel outside 0 to 1 would not fit into 16 bits. A linear 0.25
        // is stored as 16384.
        const Vec4 linear = glm::clamp(GltfSpace::ToLinear(vertex.color), 0.0f, 1.0f);
        const StoredVertex stored{GltfSpace::Mirror(vertex.position),
                                  GltfSpace::Mirror(vertex.normal),
                                  glm::round(linear * kFullChannel),
                                  vertex.uv,
                                  vertex.bones,
                                  vertex.weights};
        const std::string bytes(reinterpret_cast<const char*>(&stored), sizeof stored);
        const auto [entry, isNew] = indexOf.try_emplace(bytes, part.vertices.size());
        if (isNew) part.vertices.push_back(stored);
        part.indices.push_back(entry->second);
    }
    // glTF takes counter-clockwise triangles as front faces, whereas those of a Geometry run
    // clockwise.
    GltfSpace::FlipWinding(part.indices);
    return part;
}

// Recurses through arrays and objects. Whatever passes none of the tests is taken for an object,
// so the null test has to come before that.
tinygltf::Value ToValue(const Json& json) {
    if (json.IsBool()) return tinygltf::Value(json.AsBool());
    if (json.IsInteger()) return tinygltf::Value(static_cast<int>(json.AsInteger()));
    if (json.IsNumber()) return tinygltf::Value(json.AsDouble());
    if (json.IsString()) return tinygltf::Value(json.AsString());
    if (json.IsArray()) {
        tinygltf::Value::Array items;
        for (const Json& item : json.AsArray()) items.push_back(ToValue(item));
        return tinygltf::Value(items);
    }
    if (json.IsNull()) return {};
    tinygltf::Value::Object members;
    for (const auto& [key, member] : json.AsObject()) members[key] = ToValue(member);
    return tinygltf::Value(members);
}

tinygltf::Material ToMaterial(const std::string& name, const Surface& surface) {
    const Vec4 color = GltfSpace::ToLinear(surface.color);
    const Vec4 emissive = GltfSpace::ToLinear(surface.emissive);
    // Works on a copy, in which `unlit` and `texture` replace fields of the same names. They
    // travel in the extras, as the texture is named by its place in the pack and not embedded as a
    // glTF image.
    Json fields = surface.fields;
    if (surface.unlit) fields["Shading"] = "Unlit";
    if (!surface.texture.empty()) fields["Texture"] = surface.texture;

    tinygltf::Material material;
    material.name = name;
    material.pbrMetallicRoughness.baseColorFactor = {color.r, color.g, color.b, color.a};
    material.pbrMetallicRoughness.roughnessFactor = surface.roughness;
    // Must be set, because glTF's default is fully metallic.
    material.pbrMetallicRoughness.metallicFactor = 0;
    material.emissiveFactor = {emissive.r, emissive.g, emissive.b};
    material.alphaMode = color.a < 1 ? "BLEND" : "OPAQUE";
    material.doubleSided = surface.doubleSided;
    material.extras = ToValue(fields);
    return material;
}

/// Turns one model into glTF.
class GlbWriter {
public:
    explicit GlbWriter(const Model& model) : model_(model) {
        file_.asset.version = "2.0";
        file_.buffers.emplace_back();
        file_.defaultScene = 0;
    }

    std::string Write(const std::string& rootName) {
        const int root = AddNode(model_.root, "Mesh", Mat4(1));
        file_.nodes[root].name = rootName;
        file_.scenes.emplace_back().nodes = {root};
        // Appended after the tree, so the indices given out during the walk stay valid. The scene
        // lists the root alone, which keeps these nodes out of it.
        std::ranges::move(holders_, std::back_inserter(file_.nodes));
        if (!model_.bones.empty()) AddSkin();
        // A model with neither triangles nor bones has written no bytes, and glTF does not allow
        // an empty buffer.
        if (file_.buffers.front().data.empty()) file_.buffers.clear();

        std::ostringstream bytes;
        if (!tinygltf::TinyGLTF().WriteGltfSceneToStream(&file_, bytes, false, true)) throw Error("cannot write glTF");
        return std::move(bytes).str();
    }

private:
    struct PlacedNode {
        int index;
        Mat4 toRoot;
    };

    int AddNode(const Node& node, const std::string& meshName, const Mat4& toRoot) {
        const int index = static_cast<int>(file_.nodes.size());
        file_.nodes.emplace_back().name = node.name;
        // The first node of a name wins, so bones are best given unique names. The root is entered
        // under its name in the model, not under the one that Write gives it later.
        placed_.emplace(node.name, PlacedNode{index, toRoot});
        AddMesh(node, meshName, file_.nodes.back());
        for (const Node& child : node.children) {
            // The recursion may reallocate `file_.nodes`, so nodes are reached by index from here
            // on, never through a reference kept from before. `toRoot` remains in the engine's
            // space.
            const int added = AddNode(child, child.name, toRoot * Compose(child.position, child.rotation, kOne));
            const Vec3 position = GltfSpace::Mirror(child.position);
            const Quat rotation = GltfSpace::Mirror(child.rotation);
            file_.nodes[added].translation = {position.x, position.y, position.z};
            file_.nodes[added].rotation = {rotation.x, rotation.y, rotation.z, rotation.w};
            file_.nodes[index].children.push_back(added);
        }
        return index;
    }

    void AddMesh(const Node& node, const std::string& name, tinygltf::Node& owner) {
        bool skinned = false;
        owner.mesh = AddMeshOf(node.parts, name, skinned);
        // A node without triangles of its own gets no lighter copies either.
        if (owner.mesh < 0) return;
        // Skin 0 is the one that AddSkin makes later, and only if the model lists bones; a model
        // with weighted vertices must therefore list them.
        if (skinned) owner.skin = 0;
        // The lighter copies hang from nodes outside the scene, which give them the skin but make no objects.
        tinygltf::Value::Object lighter;
        for (const auto& [key, parts, suffix] :
             {std::tuple("far", &node.farParts, "Far"), std::tuple("shadow", &node.shadowParts, "Shadow")}) {
            tinygltf::Node holder;
            holder.mesh = AddMeshOf(*parts, name + suffix, skinned);
            if (holder.mesh < 0) continue;
            // Taken from the mesh and not built from `name` and `suffix`, because AddMeshOf may
            // have returned an earlier mesh or added a number.
            holder.name = file_.meshes[holder.mesh].name;
            if (skinned) holder.skin = 0;
            lighter[key] = tinygltf::Value(holder.name);
            // Kept apart from `file_.nodes`, since growing that vector here could invalidate
            // `owner`, which refers to one of its elements.
            holders_.push_back(std::move(holder));
        }
        if (lighter.empty()) return;
        if (model_.farDistance > 0) lighter["distance"] = tinygltf::Value(model_.farDistance);
        owner.extras = tinygltf::Value(lighter);
    }

    /// The mesh's index, or -1 for no triangles. Nodes whose rigid parts are alike share one mesh, so that their
    /// views, a car's tyres say, are drawn as instances of one draw.
    int AddMeshOf(const OrderedMap<std::string, Geometry>& parts, const std::string& name, bool& skinned) {
        std::vector<std::pair<std::string, StoredPart>> welded;
        std::string likeness;
        for (const auto& [material, geometry] : parts) {
            if (geometry.vertices.empty()) continue;
            // One vertex speaks for its part, and the last part with triangles for the mesh, so
            // the parts of a node should be either all weighted or all rigid.
            skinned = geometry.vertices.front().weights != Vec4();
            StoredPart& part = welded.emplace_back(material, Weld(geometry)).second;
            likeness += material;
            // Ends the name, so that its letters cannot run into the vertex bytes that follow.
            likeness += '\0';
            likeness.append(reinterpret_cast<const char*>(part.vertices.data()),
                            part.vertices.size() * sizeof(StoredVertex));
            likeness.append(reinterpret_cast<const char*>(part.indices.data()),
                            part.indices.size() * sizeof(std::uint32_t));
        }
        if (welded.empty()) return -1;
        // Of four wheels with equal parts, the first adds a mesh and the other three get its
        // index, and with it the first one's mesh name. This comes before FreeMeshName, so shared
        // meshes use up no names.
        if (const auto alike = rigidMeshes_.find(likeness); !skinned && alike != rigidMeshes_.end())
            return alike->second;

        tinygltf::Mesh mesh;
        for (const auto& [material, part] : welded) {
            mesh.primitives.push_back(AddPrimitive(part, skinned));
            mesh.primitives.back().material = MaterialIndex(material);
        }
        mesh.name = FreeMeshName(name);
        file_.meshes.push_back(std::move(mesh));
        const int index = static_cast<int>(file_.meshes.size()) - 1;
        if (!skinned) rigidMeshes_.emplace(std::move(likeness), index);
        return index;
    }

    /// Meshes are found by name, but nodes may share one.
    std::string FreeMeshName(const std::string& wanted) {
        std::string name = wanted;
        // Three different meshes that all want "Wheel" become "Wheel", "Wheel_2" and "Wheel_3".
        for (int number = 2; !meshNames_.insert(name).second; ++number) name = fmt::format("{}_{}", wanted, number);
        return name;
    }

    int MaterialIndex(const std::string& name) {
        const auto known = std::ranges::find(file_.materials, name, &tinygltf::Material::name);
        // For an unknown name this equals the number of materials, which is the index that the new
        // one gets below.
        const int index = static_cast<int>(known - file_.materials.begin());
        if (known == file_.materials.end()) {
            const Surface* surface = model_.materials.Find(name);
            file_.materials.push_back(ToMaterial(name, surface ? *surface : Surface()));
        }
        return index;
    }

    tinygltf::Primitive AddPrimitive(const StoredPart& part, bool skinned) {
        tinygltf::Primitive primitive;
        // Copies one field of all vertices into an accessor of its own. The returned pointer must
        // be used at once, as the next accessor may move the vector's elements.
        const auto add = [&]<class T>(const char* name, T StoredVertex::*member, int type, int componentType) {
            std::vector<T> values;
            values.reserve(part.vertices.size());
            for (const StoredVertex& vertex : part.vertices) values.push_back(vertex.*member);
            primitive.attributes[name] = AddAccessor(values, type, componentType, TINYGLTF_TARGET_ARRAY_BUFFER);
            return &file_.accessors.back();
        };
        // glTF demands the least and greatest values for positions.
        SetBounds(*add("POSITION", &StoredVertex::position, TINYGLTF_TYPE_VEC3, TINYGLTF_COMPONENT_TYPE_FLOAT), part);
        add("NORMAL", &StoredVertex::normal, TINYGLTF_TYPE_VEC3, TINYGLTF_COMPONENT_TYPE_FLOAT);
        add("COLOR_0", &StoredVertex::color, TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT)->normalized =
            true;
        if (std::ranges::any_of(part.vertices, [](const StoredVertex& vertex) { return vertex.uv != Vec2(); })) {
            add("TEXCOORD_0", &StoredVertex::uv, TINYGLTF_TYPE_VEC2, TINYGLTF_COMPONENT_TYPE_FLOAT);
        }
        if (skinned) {
            add("JOINTS_0", &StoredVertex::joints, TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE);
            add("WEIGHTS_0", &StoredVertex::weights, TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_FLOAT);
        }
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.indices = AddAccessor(part.indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT,
                                        TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
        return primitive;
    }

    static void SetBounds(tinygltf::Accessor& positions, const StoredPart& part) {
        Bounds bounds;
        for (const StoredVertex& vertex : part.vertices) bounds.Include(vertex.position);
        positions.minValues = {bounds.min.x, bounds.min.y, bounds.min.z};
        positions.maxValues = {bounds.max.x, bounds.max.y, bounds.max.z};
    }

    void AddSkin() {
        tinygltf::Skin& skin = file_.skins.emplace_back();
        std::vector<Mat4> inverseBinds;
        // Joints must keep the order of `model_.bones`, because the vertices refer to them by
        // index.
        for (const std::string& bone : model_.bones) {
            const auto found = placed_.find(bone);
            if (found == placed_.end()) throw Error("the bone \"{}\" is not a node of the model", bone);
            skin.joints.push_back(found->second.index);
            // Takes a vertex from the root's space into the bone's at rest: for an unturned bone 1
            // m above the root, a vertex at a height of 1.5 becomes 0.5.
            inverseBinds.push_back(GltfSpace::Mirror(glm::inverse(found->second.toRoot)));
        }
        skin.inverseBindMatrices = AddAccessor(inverseBinds, TINYGLTF_TYPE_MAT4, TINYGLTF_COMPONENT_TYPE_FLOAT, 0);
    }

    // Appends the values to the shared buffer with a view and an accessor of their own, and
    // returns the accessor's index. glTF wants offsets aligned to the component size. This holds
    // without padding because the element types used here are all multiples of 4 bytes long; a
    // type of another size would shift whatever follows it.
    template <class T>
    int AddAccessor(const std::vector<T>& values, int type, int componentType, int target) {
        std::vector<unsigned char>& data = file_.buffers.front().data;
        tinygltf::BufferView& view = file_.bufferViews.emplace_back();
        view.buffer = 0;
        view.byteOffset = data.size();
        view.byteLength = values.size() * sizeof(T);
        view.target = target;
        const auto* bytes = reinterpret_cast<const unsigned char*>(values.data());
        data.insert(data.end(), bytes, bytes + view.byteLength);

        tinygltf::Accessor& accessor = file_.accessors.emplace_back();
        accessor.bufferView = static_cast<int>(file_.bufferViews.size()) - 1;
        accessor.type = type;
        accessor.componentType = componentType;
        accessor.count = values.size();
        return static_cast<int>(file_.accessors.size()) - 1;
    }

    // Held by reference, so the model must outlive the writer.
    const Model& model_;
    tinygltf::Model file_;
    std::map<std::string, PlacedNode> placed_;
    std::vector<tinygltf::Node> holders_;
    std::set<std::string> meshNames_;
    /// The rigid meshes written so far, by the bytes of their materials' names, vertices and indices.
    std::unordered_map<std::string, int> rigidMeshes_;
};

}  // namespace

std::string EncodeGlb(const Model& model, const std::string& name) {
    // The root is called after the last part of the path: "cars/van" gives "van". Without a slash,
    // `npos + 1` wraps to 0 and the whole name is used.
    return GlbWriter(model).Write(name.substr(name.rfind('/') + 1));
}

void WriteModel(Job& job, const std::string& name, const Model& model) {
    std::string glb = EncodeGlb(model, name);
    // The template is read from the bytes, so it has to be made before they are moved away.
    job.Write(name + ".json", ModelTemplate(glb, name).Dump());
    job.Write(name + ".glb", std::move(glb));
}

}  // namespace packer
