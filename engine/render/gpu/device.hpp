#pragma once

#include "engine/render/gpu/program.hpp"
#include "engine/render/gpu/shader_source.hpp"
#include "engine/render/gpu/view_uniforms.hpp"
#include "engine/render/renderer.hpp"

namespace engine::gpu {

enum class DepthUse { None, Test, TestAndWrite };
/// Which faces are drawn. A mirrored object's fronts run the other way round.
enum class Faces { Front, MirroredFront, Both };

/// All that decides how a draw's triangles look.
struct DrawState {
    bool operator==(const DrawState&) const = default;

    unsigned features = 0;
    const Material* material = nullptr;
    const Texture* texture = nullptr;
    DepthUse depth = DepthUse::TestAndWrite;
    Faces faces = Faces::Front;
};

/// The state for a material, with the features that do not depend on light, fog or the mesh.
/// `texture` takes the place of the material's own.
DrawState StateFor(const Material& material, const Texture* texture = nullptr);

/// Issues draws, compiles the shaders that they need, and leaves out changes of state that change nothing.
class Device {
public:
    /// Begins the draws of one view.
    void SetView(const ViewUniforms& view);
    void SetState(const DrawState& state);
    /// Compiles the variant of the shader that the state needs, unless that was done before, and finds where its
    /// material's own values go.
    void MakeProgram(const DrawState& state);
    void SetJoints(std::span<const Placement> joints) const { program_->SetJoints(joints); }
    /// Draws from the mesh that is bound.
    void Draw(int firstIndex, int indexCount, int instances = 1);
    /// Lets the rasterizer start on what was drawn so far while more is sent.
    void HandOver();
    /// How many variants of the shader it has compiled.
    int ProgramsMade() const { return Count(programs_); }

    Renderer::Statistics statistics;

private:
    const Program& ProgramFor(unsigned features, Ref<Shader> shader);

    Handle viewBuffer_{Resource::Buffer};
    std::map<std::pair<unsigned, Ref<Shader>>, std::unique_ptr<Program>> programs_;
    const Texture white_{Image(1, 1, kWhite)};
    const Program* program_ = nullptr;
    std::optional<DrawState> state_;
};

}  // namespace engine::gpu
