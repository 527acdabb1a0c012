/*
 * Turns materials into draw states and sends them to OpenGL, leaving out what is already set.
 * SetView starts a view and forgets the remembered state; each SetState then sends what differs
 * from the last, and Draw uses it. Shader variants are compiled on first need and kept by features
 * and shader, and MakeProgram does that ahead of the draw.
 */
#include "engine/render/gpu/device.hpp"

#include <GLES3/gl3.h>

#include "engine/render/gpu/texture_store.hpp"

namespace engine::gpu {

namespace {

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

unsigned Blending(unsigned features) { return features & (Feature::kBlended | Feature::kAdditive); }

/// What is drawn keeps its colours multiplied by its alpha, so that a picture on a clear background can be cut out.
void SetBlending(unsigned features) {
    Switch(GL_BLEND, features & Feature::kBlended);
    if (features & Feature::kAdditive) {
        // Adds the colour by its alpha and leaves the alpha underneath untouched.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    } else {
        // Alpha has its own factors so that coverage builds up: 0.5 over 0.5 gives 0.75, where the
        // colour's factors would give 0.5.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

}  // namespace

DrawState StateFor(const Material& material, const Texture* texture) {
    DrawState state{.material = &material, .texture = texture ? texture : material.Texture.Get()};
    // A shader counts as textured even without a texture; SetState then binds the white pixel for
    // it.
    if (state.texture || material.Shader) {
        state.features |= Feature::kTextured | (material.Cutoff > 0 ? +Feature::kCutOut : 0);
    }
    if (material.Blended()) state.features |= Feature::kBlended;
    if (material.Shading == Shading::Additive) state.features |= Feature::kAdditive;
    state.depth = material.OnTop ? DepthUse::None : material.Blended() ? DepthUse::Test : DepthUse::TestAndWrite;
    if (material.TwoSided || material.Shading == Shading::Water) state.faces = Faces::Both;
    return state;
}

void Device::SetView(const ViewUniforms& view) {
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, viewBuffer_);
    glBufferData(GL_UNIFORM_BUFFER, sizeof view, &view, GL_STREAM_DRAW);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    // With nothing remembered, the first SetState of the view sends everything.
    state_.reset();
    program_ = nullptr;
}

void Device::MakeProgram(const DrawState& state) {
    const bool textured = state.features & Feature::kTextured;
    // The features and shader must be chosen just as in SetState, or the variant made here would
    // not be the one drawn with.
    ProgramFor(state.features, textured ? state.material->Shader : nullptr).Locate(*state.material);
}

void Device::SetState(const DrawState& state) {
    // Materials are compared by address, so a change to one's fields is not sent while the same
    // state repeats within a view.
    if (state == state_) return;
    const bool textured = state.features & Feature::kTextured;
    const Program& program = ProgramFor(state.features, textured ? state.material->Shader : nullptr);
    if (&program != program_) program.Use();
    program_ = &program;
    program.SetMaterial(*state.material);
    if (textured) (state.texture ? *state.texture : white_).OnDevice().Bind();
    // Only what differs from the last draw's, or all of it for the first draw of a view.
    if (!state_ || Blending(state_->features) != Blending(state.features)) SetBlending(state.features);
    if (!state_ || state_->depth != state.depth) {
        Switch(GL_DEPTH_TEST, state.depth != DepthUse::None);
        glDepthMask(state.depth == DepthUse::TestAndWrite);
    }
    if (!state_ || state_->faces != state.faces) {
        Switch(GL_CULL_FACE, state.faces != Faces::Both);
        // Fronts run clockwise here, against OpenGL's default; mirroring reverses them.
        glFrontFace(state.faces == Faces::MirroredFront ? GL_CCW : GL_CW);
    }
    state_ = state;
}

void Device::Draw(int firstIndex, int indexCount, int instances) {
    // The GL takes an offset into the bound buffer in the form of a pointer.
    const auto* offset =
        reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t));  // NOLINT(performance-no-int-to-ptr)
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, offset, instances);
    ++statistics.drawCalls;
    // For example, 36 indices drawn 10 times count as 120 triangles.
    statistics.triangles += indexCount / 3 * instances;
}

void Device::HandOver() { glFlush(); }

const Program& Device::ProgramFor(unsigned features, Ref<Shader> shader) {
    // Any reference that tests false becomes plain null, so that all of them share one key.
    if (!shader) shader = nullptr;
    std::unique_ptr<Program>& program = programs_[{features, shader}];
    if (!program && shader) {
        try {
            program = std::make_unique<Program>(features, shader->Source);
        } catch (const Error& error) {
            Log::Error("{}: {}", shader->Path(), error.what());
        }
    }
    // Serves draws without a shader, and also those whose shader failed to compile. The fallback
    // is stored under the failed shader's key, so the error is logged once and not at every draw.
    if (!program) program = std::make_unique<Program>(features, "");
    return *program;
}

}  // namespace engine::gpu
