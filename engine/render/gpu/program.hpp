#pragma once

#include "engine/render/gpu/handle.hpp"
#include "engine/render/gpu/mesh_store.hpp"

namespace engine::gpu {

inline constexpr int kShadowTextureUnit = 1;

/// A compiled variant of the shader.
class Program {
public:
    /// Throws with the compiler's first complaint.
    Program(unsigned features, const std::string& customSource);

    void Use() const;
    /// These two need it to be in use. Of the values that every material gives, only those that differ from what
    /// this program was last given are sent.
    void SetMaterial(const Material& material) const;
    void SetJoints(std::span<const Placement> joints) const;
    /// Finds where the values of a material with a shader of its own go, which `SetMaterial` would ask the driver.
    void Locate(const Material& material) const;

private:
    /// The values that every material gives.
    struct Look {
        bool operator==(const Look&) const = default;

        Vec4 tint;
        Vec4 emissionAndGloss;
        Vec4 tilingAndOffset;
        float cutoff = 0;
    };

    void Attach(unsigned stage, const std::string& source) const;
    int Location(const std::string& uniform) const;
    /// The same, kept from the first time: asking the driver waits for all the calls before it to be carried out.
    int KeptLocation(const std::string& uniform) const;

    Handle program_{Resource::Program};
    int tint_;
    int emissionAndGloss_;
    int tilingAndOffset_;
    int cutoff_;
    int jointRows_;
    mutable std::optional<Look> look_;
    mutable std::map<std::string, int, std::less<>> locations_;
};

}  // namespace engine::gpu
