/*
 * Holds the names of the layers and which of them meet, and turns names in content into layer
 * masks. The table starts with defaults and is replaced from the file where there is one. `Layers`
 * answers from this table, and `LayerMask` finds its bits through it, so a mask can only name
 * layers that the table knows.
 */
#include "engine/scene/layers.hpp"

#include "engine/assets/pack.hpp"
#include "engine/core/describe.hpp"
#include "engine/core/lists.hpp"
#include "engine/core/values.hpp"

namespace engine {
namespace {

constexpr const char* kLayersFile = "layers.json";

/// The names of the layers and which meet. Without a file there is only "Default", and everything meets.
struct LayerTable {
    LayerTable() {
        names[0] = "Default";
        meets.fill(~0u);
        if (!Pack::Has(kLayersFile)) return;
        const Json json = Pack::ReadJson(kLayersFile);
        Within(kLayersFile, [&] { Read(json); });
    }

    void Read(const Json& json) {
        for (const auto& [name, number] : json.At("layers").AsObject()) {
            const std::int64_t layer = number.AsInteger();
            if (layer < 0 || layer >= Layers::kCount) throw Error("there is no layer {}", layer);
            // Layer 0 already holds "Default" and may be renamed; any other number can be given
            // only once.
            if (layer != 0 && !names[layer].empty())
                throw Error("{} and {} are both layer {}", names[layer], name, layer);
            names[layer] = name;
        }
        // With a file, only the listed pairs meet. This comes after the names, which `Named`
        // needs.
        meets.fill(0);
        for (const auto& [name, others] : json.At("meets").AsObject()) {
            for (const Json& other : others.AsArray()) {
                const int a = Named(name);
                const int b = Named(other.AsString());
                // Sets both directions, so content lists a pair once. For layers 1 and 3,
                // `meets[1]` gains 8 and `meets[3]` gains 2.
                meets[a] |= 1u << b;
                meets[b] |= 1u << a;
            }
        }
    }

    int Named(std::string_view name) const {
        const int layer = IndexOf(names, name);
        // Unused layers have empty names, so an empty name would otherwise match the first of
        // them.
        if (layer < 0 || name.empty()) throw Error("unknown layer \"{}\"", name);
        return layer;
    }

    std::array<std::string, Layers::kCount> names;
    std::array<std::uint32_t, Layers::kCount> meets{};
};

PerRun<LayerTable> table;

bool ReadLayerNames(LayerMask& mask, const Json& json, ValueReader&) {
    if (json.IsObject()) return false;
    mask = {};
    // Entries apply in order: `["*", "-Default"]` is everything but "Default", while `["-Default",
    // "*"]` is everything.
    for (const Json& entry : json.IsArray() ? json.AsArray() : Json::Array{json}) {
        const std::string& name = entry.AsString();
        if (name.starts_with('-')) {
            mask = mask & ~LayerMask::Of({name.substr(1)});
        } else {
            mask = mask | (name == "*" ? LayerMask::All() : LayerMask::Of({name}));
        }
    }
    return true;
}

// The variable exists only so that its initialiser registers the type at start-up.
[[maybe_unused]] const bool registered =
    TypeBuilder::Register([] { Type<LayerMask>().Field("bits", &LayerMask::bits).ReadBy<ReadLayerNames>(); });

}  // namespace

int Layers::Named(std::string_view name) { return table->Named(name); }
// A layer that has no name gives an empty string; a number out of range throws, here and in
// `MetBy`.
const std::string& Layers::NameOf(int layer) { return table->names.at(layer); }
bool Layers::Meet(int a, int b) { return LayerMask{MetBy(a)}.Has(b); }
std::uint32_t Layers::MetBy(int layer) { return table->meets.at(layer); }

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) mask = mask | Only(Layers::Named(name));
    return mask;
}

}  // namespace engine
