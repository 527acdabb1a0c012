/*
 * Builds a GL program from the generated vertex and fragment sources and hands it the uniforms of
 * a draw. The constructor compiles, links, finds the fixed uniforms and leaves the program in use;
 * later SetMaterial and SetJoints write to whichever program is current, so Use has to come first.
 * Two mutable caches, the look last sent and the locations found by name, let these const methods
 * skip calls to the driver.
 */
#include "engine/render/gpu/program.hpp"

#include <GLES3/gl3.h>

#include "engine/render/gpu/shader_source.hpp"
#include "engine/render/gpu/view_uniforms.hpp"

namespace engine::gpu {

namespace {

/// Throws the first line of the log of a shader or program unless its `status` is good.
void Check(GLuint object, GLenum status, decltype(glGetShaderiv) getStatus, decltype(glGetShaderInfoLog) getLog) {
    GLint good = GL_FALSE;
    getStatus(object, status, &good);
    if (good) return;
    std::array<char, 512> log{};
    getLog(object, log.size(), nullptr, log.data());
    throw Error(Split(log.data(), '\n').front());
}

}  // namespace

Program::Program(unsigned features, const std::string& customSource) {
    Attach(GL_VERTEX_SHADER, VertexSource(features));
    Attach(GL_FRAGMENT_SHADER, FragmentSource(features, customSource));
    glLinkProgram(program_);
    Check(program_, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
    tint_ = Location("Tint");
    emissionAndGloss_ = Location("EmissionAndGloss");
    tilingAndOffset_ = Location("TilingAndOffset");
    cutoff_ = Location("Cutoff");
    jointRows_ = Location("JointRows");
    Use();
    // A variant that does not sample the shadow map yields location -1, which the GL ignores.
    // Picture is never set and so reads unit 0, the default.
    glUniform1i(Location("ShadowMap"), kShadowTextureUnit);
}

void Program::Attach(unsigned stage, const std::string& source) const {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program_, shader);
    // It lives on for as long as the program does.
    glDeleteShader(shader);
    // Deletion waits while the shader is attached, so its status can still be read, and a throw
    // here leaves no shader to clean up.
    Check(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
}

int Program::Location(const std::string& uniform) const { return glGetUniformLocation(program_, uniform.c_str()); }

int Program::KeptLocation(const std::string& uniform) const {
    const auto kept = locations_.find(uniform);
    // A name that the shader does not use is kept too, as -1, so it is not asked for again.
    return kept != locations_.end() ? kept->second : locations_.emplace(uniform, Location(uniform)).first->second;
}

void Program::Use() const { glUseProgram(program_); }

void Program::SetMaterial(const Material& material) const {
    const Look look{
        .tint = Channels(material.Color),
        .emissionAndGloss = Vec4(material.Emission.r, material.Emission.g, material.Emission.b, material.Gloss),
        .tilingAndOffset = Vec4(material.Tiling, material.Offset),
        // Fading a material must not cut all of it out.
        .cutoff = material.Cutoff * material.Color.a};
    // Still empty before the first material, so the first look is sent in full.
    if (look != look_) {
        look_ = look;
        glUniform4fv(tint_, 1, &look.tint.x);
        glUniform4fv(emissionAndGloss_, 1, &look.emissionAndGloss.x);
        glUniform4fv(tilingAndOffset_, 1, &look.tilingAndOffset.x);
        glUniform1f(cutoff_, look.cutoff);
    }
    if (!material.Shader) return;
    for (const auto& [name, number] : material.Numbers) glUniform1f(KeptLocation(name), number);
    for (const auto& [name, vector] : material.Vectors) glUniform4fv(KeptLocation(name), 1, &vector.x);
}

void Program::Locate(const Material& material) const {
    if (!material.Shader) return;
    for (const auto& [name, number] : material.Numbers) KeptLocation(name);
    for (const auto& [name, vector] : material.Vectors) KeptLocation(name);
}

void Program::SetJoints(std::span<const Placement> joints) const {
    // The span must not be empty, since its first element is read. Each placement already holds
    // rows as columns of the shader's mat3x4, hence no transposing.
    glUniformMatrix3x4fv(jointRows_, Count(joints), GL_FALSE, &joints.front().rows[0].x);
}

}  // namespace engine::gpu
