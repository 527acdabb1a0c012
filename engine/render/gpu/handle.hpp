#pragma once

namespace engine::gpu {

enum class Resource { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

/// Owns one OpenGL object, and converts to its name.
class Handle {
public:
    explicit Handle(Resource kind);
    ~Handle();
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    operator unsigned() const { return name_; }

private:
    Resource kind_;
    unsigned name_ = 0;
};

}  // namespace engine::gpu
