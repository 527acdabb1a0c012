/*
 * Turns the meshes and materials of binary glTF files into the engine's own data. A read splits
 * its path, takes the parsed model from a cache or parses it, looks the item up by name and
 * converts it, with `GltfSpace` mirroring space and converting texture coordinates and colours.
 * Models are handed out as references into the cache, which is thinned at the end of a frame, so
 * they must not be kept beyond it. A mesh asks `Assets` for its materials by path.
 */
#include "engine/render/model_file.hpp"

#include <tiny_gltf.h>

#include <numeric>

#include "engine/render/gltf_space.hpp"

namespace engine::ModelFile {

namespace {

using Model = tinygltf::Model;

/// A parsed file, and the frame in which it was last read.
struct ParsedFile {
    Model model;
    std::int64_t lastRead = 0;
};

/// Frames without a read after which a parsed file is let go. A scene that loads over several frames reads the same
/// files again and again, while a parsed city would otherwise hold all its buffers for the rest of the run.
constexpr std::int64_t kIdleFrames = 30;

// Entries of a `std::map` stay where they are when others are added, so a model in use remains
// valid while a material it names opens another file.
PerRun<std::map<std::string, ParsedFile>> parsedFiles;

// Waits for the end of the frame because readers hold plain references into the cache. A file last
// read in frame 100 is still kept at 130 and goes at 131.
const PhaseWork kLettingGo(Phase::FrameEnd, "parsed model files", [] {
    std::erase_if(*parsedFiles,
                  [](const auto& file) { return Time::FrameCount() - file.second.lastRead > kIdleFrames; });
});

/// The two halves of "models/x#Name".
struct Address {
    // "models/x#Name" gives a file of 8 characters and a name from the ninth on. Without a '#',
    // `find` returns `npos`, the whole path is the file and the name stays empty.
    explicit Address(const std::string& path) : file(path.substr(0, path.find('#'))) {
        if (file.size() < path.size()) name = path.substr(file.size() + 1);
    }

    std::string file;
    std::string name;
};

const Model& Open(const std::string& file) {
    if (const auto known = parsedFiles->find(file); known != parsedFiles->end()) {
        // A hit renews the entry, so the idle frames count from the latest read.
        known->second.lastRead = Time::FrameCount();
        return known->second.model;
    }
    const std::string bytes = Pack::Read(file + ".glb");
    // Parsed into a local first, so that a damaged file throws without leaving an entry behind.
    Model model;
    std::string error;
    std::string warning;
    tinygltf::TinyGLTF parser;
    // Keeps the raw text of the extras, which `ReadMaterial` parses again with the engine's own
    // `Json`.
    parser.SetStoreOriginalJSONForExtrasAndExtensions(true);
    if (!parser.LoadBinaryFromMemory(&model, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                                     bytes.size())) {
        throw Error("the model is damaged ({})", Trimmed(error.substr(0, error.find('\n'))));
    }
    ParsedFile& parsed = (*parsedFiles)[file];
    parsed = {std::move(model), Time::FrameCount()};
    return parsed.model;
}

// An empty name matches the first item, and of several with one name the first wins. An empty list
// throws.
template <class Item>
int IndexNamed(const std::vector<Item>& items, const std::string& name, std::string_view kind) {
    for (int index = 0; index < Count(items); ++index) {
        if (name.empty() || items[index].name == name) return index;
    }
    throw Error("the model has no {} \"{}\"", kind, name);
}

template <class Number>
float ReadAs(const unsigned char* bytes, bool normalized) {
    Number number;
    // Copied rather than cast, since the bytes may not be aligned for the number. A normalized
    // byte of 51 becomes 51 / 255 = 0.2.
    std::memcpy(&number, bytes, sizeof number);
    return normalized ? static_cast<float>(number) / static_cast<float>(std::numeric_limits<Number>::max()) : number;
}

float ReadNumber(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadAs<float>(bytes, false);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadAs<std::uint8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadAs<std::uint16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadAs<std::uint32_t>(bytes, false);
        default: throw Error("the model holds numbers of the unknown kind {}", accessor.componentType);
    }
}

/// The elements of an accessor, each laid over `blank`, which is made of floats.
template <class Element>
std::vector<Element> ReadElements(const Model& model, int accessorIndex, Element blank) {
    // `at` also turns an index of -1, as of an accessor without a buffer view, into an exception.
    const tinygltf::Accessor& accessor = model.accessors.at(accessorIndex);
    const tinygltf::BufferView& view = model.bufferViews.at(accessor.bufferView);
    const std::vector<unsigned char>& buffer = model.buffers.at(view.buffer).data;
    const int stride = accessor.ByteStride(view);
    const int numberSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    // An element may be a single float.
    // NOLINTNEXTLINE(bugprone-sizeof-expression)
    const int numbers = std::min<int>(tinygltf::GetNumComponentsInType(accessor.type), sizeof blank / sizeof(float));
    const std::size_t start = view.byteOffset + accessor.byteOffset;
    // Must come before the check below, where `count - 1` would wrap around.
    if (accessor.count == 0) return {};
    // The last element needs just its own numbers, not a full stride, as interleaved data may end
    // there. Four elements of three floats with a stride of 12, starting at 100, need 100 + 36 +
    // 12 = 148 bytes.
    if (stride <= 0 || start > buffer.size() || accessor.count > buffer.size() ||
        start + (accessor.count - 1) * stride + numbers * numberSize > buffer.size()) {
        throw Error("the model's data ends too early");
    }
    std::vector<Element> elements(accessor.count, blank);
    for (std::size_t index = 0; index < elements.size(); ++index) {
        float* element = reinterpret_cast<float*>(&elements[index]);
        // Numbers that the accessor lacks keep their value from `blank`: three floats read over
        // (0, 0, 0, 1) leave w at 1, which makes a colour without alpha opaque.
        for (int number = 0; number < numbers; ++number) {
            element[number] = ReadNumber(&buffer[start + index * stride + number * numberSize], accessor);
        }
    }
    return elements;
}

/// Joins the primitives of one mesh.
class MeshReader {
public:
    MeshReader(const Model& model, std::string file) : model_(model), file_(std::move(file)) {}

    // Works once per reader, as the result is moved out at the end.
    MeshData Read(int meshIndex) {
        Reserve(model_.meshes[meshIndex].primitives);
        for (const tinygltf::Primitive& primitive : model_.meshes[meshIndex].primitives) {
            if (primitive.mode != TINYGLTF_MODE_TRIANGLES) throw Error("the mesh is not made of triangles");
            // Compares with the primitive just before, so vertices are shared between neighbours
            // in the list alone. `AddPart` relies on `firstVertex_` from the latest call.
            if (primitive.attributes != lastAttributes_) AddVertices(primitive);
            AddPart(primitive);
        }
        // Mirroring the positions turns the triangles around, so their corners are reordered to
        // keep the fronts in front.
        GltfSpace::FlipWinding(mesh_.indices);
        for (const tinygltf::Node& node : model_.nodes) {
            // The first node that shows this mesh with a skin provides the joints.
            if (node.mesh == meshIndex && node.skin >= 0 && mesh_.joints.empty()) AddJoints(model_.skins.at(node.skin));
        }
        // Before `FillUp`, which leaves an empty list empty, so that an unskinned mesh carries no
        // weights at all.
        if (mesh_.joints.empty()) mesh_.weights.clear();
        FillUp(mesh_.uvs);
        FillUp(mesh_.colors);
        FillUp(mesh_.weights);
        // Normals are not filled up: a list that ends short of the positions is dropped whole.
        if (mesh_.normals.size() != mesh_.positions.size()) mesh_.normals.clear();
        return std::move(mesh_);
    }

private:
    /// Room for all that the primitives hold, as a large mesh would otherwise grow its lists to twice what they keep.
    void Reserve(const std::vector<tinygltf::Primitive>& primitives) {
        std::size_t vertices = 0;
        std::size_t indices = 0;
        std::set<std::string> attributes;
        const std::map<std::string, int>* last = nullptr;
        std::size_t lastCount = 0;
        for (const tinygltf::Primitive& primitive : primitives) {
            const auto position = primitive.attributes.find("POSITION");
            if (position == primitive.attributes.end()) continue;
            // Counts as `Read` does: two neighbours that share 1000 vertices and have 300 and 600
            // indices make room for 1000 and 900.
            if (!last || primitive.attributes != *last) {
                last = &primitive.attributes;
                lastCount = model_.accessors.at(position->second).count;
                vertices += lastCount;
                for (const auto& [name, accessor] : primitive.attributes) attributes.insert(name);
            }
            // A primitive without indices gets one for each of its vertices.
            indices += primitive.indices >= 0 ? model_.accessors.at(primitive.indices).count : lastCount;
        }
        mesh_.positions.reserve(vertices);
        mesh_.indices.reserve(indices);
        if (attributes.contains("NORMAL")) mesh_.normals.reserve(vertices);
        if (attributes.contains("TEXCOORD_0")) mesh_.uvs.reserve(vertices);
        if (attributes.contains("COLOR_0")) mesh_.colors.reserve(vertices);
        if (attributes.contains("WEIGHTS_0")) mesh_.weights.reserve(vertices);
    }

    std::vector<Vec4> Attribute(const std::string& name) const {
        const auto found = lastAttributes_.find(name);
        return found == lastAttributes_.end() ? std::vector<Vec4>()
                                              : ReadElements(model_, found->second, Vec4(0, 0, 0, 1));
    }

    /// Primitives may differ in their attributes: those that lack one get its default.
    template <class Value, class Convert>
    void Append(std::vector<Value>& values, const std::string& attribute, Convert convert) {
        const std::vector<Vec4> elements = Attribute(attribute);
        // Fills the gap left by earlier primitives, so that values stay in step with positions. If
        // the first 100 vertices had no colours, the new ones start at 100.
        if (!elements.empty()) values.resize(firstVertex_);
        for (const Vec4& element : elements) values.push_back(convert(element));
    }

    template <class Value>
    void FillUp(std::vector<Value>& values) const {
        if (!values.empty()) values.resize(mesh_.positions.size());
    }

    void AddVertices(const tinygltf::Primitive& primitive) {
        // Set first, since `Attribute` looks names up here, and `firstVertex_` must be taken
        // before the positions grow.
        lastAttributes_ = primitive.attributes;
        firstVertex_ = mesh_.positions.size();
        const auto mirror = [](Vec4 value) { return GltfSpace::Mirror(Vec3(value)); };
        Append(mesh_.positions, "POSITION", mirror);
        Append(mesh_.normals, "NORMAL", mirror);
        Append(mesh_.uvs, "TEXCOORD_0", [](Vec4 uv) { return GltfSpace::FlipUv(Vec2(uv)); });
        Append(mesh_.colors, "COLOR_0", GltfSpace::FromLinear);
        const std::vector<Vec4> joints = Attribute("JOINTS_0");
        Append(mesh_.weights, "WEIGHTS_0", [&, vertex = 0](Vec4 weights) mutable {
            // Relies on `Append` converting in order, which keeps the counter in step with the
            // weights. Fewer joints than weights throw.
            const glm::u8vec4 joint(joints.at(vertex++));
            return JointWeights{{joint.x, joint.y, joint.z, joint.w}, weights};
        });
    }

    void AddPart(const tinygltf::Primitive& primitive) {
        const int firstIndex = Count(mesh_.indices);
        if (primitive.indices >= 0) {
            for (const float index : ReadElements(model_, primitive.indices, 0.0f)) {
                // A primitive counts from its own first vertex: index 2 becomes 102 if its
                // vertices begin at 100.
                mesh_.indices.push_back(firstVertex_ + ToInt(index));
            }
        } else {
            // With 30 indices so far and vertices 100 to 111 just added, the list grows to 30 +
            // 112 - 100 = 42 and ends with 100 to 111.
            mesh_.indices.resize(firstIndex + mesh_.positions.size() - firstVertex_);
            std::iota(mesh_.indices.begin() + firstIndex, mesh_.indices.end(), firstVertex_);
        }
        mesh_.parts.push_back({firstIndex, Count(mesh_.indices) - firstIndex, MaterialAt(primitive.material)});
    }

    Ref<Material> MaterialAt(int index) const {
        if (index < 0) return {};
        const tinygltf::Material& material = model_.materials.at(index);
        const bool shared = material.extras.Has("asset");
        // Extras can name an asset to use instead. Otherwise the path has the form that
        // `ReadMaterial` takes.
        return Assets::Load<Material>(shared ? material.extras.Get("asset").Get<std::string>()
                                             : file_ + "#" + material.name);
    }

    void AddJoints(const tinygltf::Skin& skin) {
        // glTF takes missing matrices as identity.
        const std::vector<Mat4> inverseBinds = skin.inverseBindMatrices >= 0
                                                   ? ReadElements(model_, skin.inverseBindMatrices, Mat4(1))
                                                   : std::vector<Mat4>(skin.joints.size(), Mat4(1));
        for (std::size_t joint = 0; joint < skin.joints.size(); ++joint) {
            // Keeps the skin's order, since the vertices refer to joints by their place in it. The
            // matrices are mirrored like the positions they apply to.
            mesh_.joints.push_back(
                {model_.nodes.at(skin.joints[joint]).name, GltfSpace::Mirror(inverseBinds.at(joint))});
        }
    }

    const Model& model_;
    std::string file_;
    MeshData mesh_;
    /// Primitives with the same attributes share their vertices, which begin at `firstVertex_`.
    std::map<std::string, int> lastAttributes_;
    std::uint32_t firstVertex_ = 0;
};

Color ColorOf(const std::vector<double>& channels) {
    Vec4 linear(0, 0, 0, 1);
    // Emission has three channels and so keeps an alpha of 1. Channels past the fourth are
    // ignored.
    for (int channel = 0; channel < std::min(Count(channels), 4); ++channel) linear[channel] = channels[channel];
    return GltfSpace::FromLinear(linear);
}

/// A picture that is embedded in a model, as an asset that lasts for the run.
Ref<Texture> EmbeddedTexture(const Model& model, const std::string& file, int textureIndex) {
    static PerRun<std::map<std::pair<std::string, int>, Texture>> textures;
    const int imageIndex = model.textures.at(textureIndex).source;
    // Keyed by image rather than texture, so textures that show one image share a single copy.
    if (const auto known = textures->find({file, imageIndex}); known != textures->end()) return known->second;
    const tinygltf::Image& source = model.images.at(imageIndex);
    Image image(source.width, source.height);
    // Guards the raw copy below, which needs both sizes equal. A picture of 16 bits per channel
    // has twice the bytes.
    if (source.image.size() != sizeof(Pixel) * image.Width() * image.Height()) {
        throw Error("the model's picture is not of 8 bits per channel");
    }
    std::memcpy(image.Data(), source.image.data(), source.image.size());
    return textures->try_emplace({file, imageIndex}, std::move(image), Sampling()).first->second;
}

}  // namespace

MeshData ReadMesh(const std::string& path) {
    const Address address(path);
    const Model& model = Open(address.file);
    return MeshReader(model, address.file).Read(IndexNamed(model.meshes, address.name, "mesh"));
}

std::unique_ptr<Material> ReadMaterial(const std::string& path) {
    const Address address(path);
    const Model& model = Open(address.file);
    const tinygltf::Material& source = model.materials[IndexNamed(model.materials, address.name, "material")];
    const tinygltf::PbrMetallicRoughness& surface = source.pbrMetallicRoughness;
    // Without extras an empty object stands in, so that the lookups below need no special case.
    Json extras = source.extras.IsObject() ? Json::Parse(source.extras_json_string) : Json(Json::Members());
    // The result is a copy of the named asset, and the values in the glTF material are passed
    // over.
    if (const Json* shared = extras.Find("asset"))
        return std::make_unique<Material>(*Assets::Load<Material>(shared->AsString()));

    auto material = std::make_unique<Material>();
    material->Color = ColorOf(surface.baseColorFactor);
    material->Emission = ColorOf(source.emissiveFactor);
    // Roughness turned around: 0.3 gives a gloss of 0.7.
    material->Gloss = 1 - surface.roughnessFactor;
    material->TwoSided = source.doubleSided;
    // The parser fills in a cutoff for other modes too, so it is taken for masks alone.
    if (source.alphaMode == "MASK") material->Cutoff = source.alphaCutoff;
    if (source.extensions.contains("KHR_materials_unlit")) material->Shading = Shading::Unlit;
    if (const int texture = surface.baseColorTexture.index; texture >= 0) {
        material->Texture = EmbeddedTexture(model, address.file, texture);
    }
    // Comes last, so that what the extras set replaces the values taken from glTF.
    AssetReader().Read(ValueOf(*material), extras);
    return material;
}

}  // namespace engine::ModelFile
