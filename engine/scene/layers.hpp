#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

/// The 32 layers that objects are on, named by the pack's "layers.json".
namespace Layers {

inline constexpr int kCount = 32;

/// Throws for an unknown name.
int Named(std::string_view name);
/// Empty for a layer without a name.
const std::string& NameOf(int layer);
/// Whether colliders on these two layers touch and trigger each other.
bool Meet(int a, int b);
/// A bit for each layer that `layer` meets.
std::uint32_t MetBy(int layer);

}  // namespace Layers

/// A set of layers. Content writes a list of names, in which "*" is all layers and "-Name" takes one out.
struct LayerMask {
    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Only(int layer) { return {1u << layer}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);

    constexpr bool Has(int layer) const { return (bits >> layer & 1) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;

    std::uint32_t bits = 0;
};

}  // namespace engine
