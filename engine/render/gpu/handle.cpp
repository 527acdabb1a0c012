/*
 * Creates an OpenGL object of the requested kind and deletes it when its owner goes. The kind is
 * remembered because each has its own delete call. Creation needs a current OpenGL context.
 */
#include "engine/render/gpu/handle.hpp"

#include <GLES3/gl3.h>

#include "engine/os/window.hpp"

namespace engine::gpu {

Handle::Handle(Resource kind) : kind_(kind) {
    switch (kind) {
        case Resource::Buffer: glGenBuffers(1, &name_); break;
        case Resource::VertexArray: glGenVertexArrays(1, &name_); break;
        case Resource::Texture: glGenTextures(1, &name_); break;
        case Resource::Renderbuffer: glGenRenderbuffers(1, &name_); break;
        case Resource::Framebuffer: glGenFramebuffers(1, &name_); break;
        // Programs return their name instead of writing it through a pointer, and 0 means failure.
        case Resource::Program: name_ = glCreateProgram(); break;
    }
}

Handle::~Handle() {
    // A window that is gone took all its objects with it.
    if (!Window::Current()) return;
    // A new kind needs a case here as well as in the constructor, or its objects would never be
    // deleted.
    switch (kind_) {
        case Resource::Buffer: glDeleteBuffers(1, &name_); break;
        case Resource::VertexArray: glDeleteVertexArrays(1, &name_); break;
        case Resource::Texture: glDeleteTextures(1, &name_); break;
        case Resource::Renderbuffer: glDeleteRenderbuffers(1, &name_); break;
        case Resource::Framebuffer: glDeleteFramebuffers(1, &name_); break;
        case Resource::Program: glDeleteProgram(name_); break;
    }
}

}  // namespace engine::gpu
