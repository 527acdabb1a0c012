/*
 * Aims OpenGL at a rectangle of a framebuffer, then clears, copies or reads it. These calls change
 * global GL state that outlasts them, so drawing must follow a `Use` of its target, after any
 * `CopyTo` or building of a `Framebuffer`. A `Framebuffer` attaches colour and depth storage and
 * offers it as one `Surface` covering all of it.
 */
#include "engine/render/gpu/surface.hpp"

#include <GLES3/gl3.h>

namespace engine::gpu {

void Surface::Use() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(area.x, area.y, area.width, area.height);
    glEnable(GL_SCISSOR_TEST);
    Confine(area);
}

void Surface::Confine(Rect part) const {
    const glm::ivec2 low(glm::round(glm::clamp(part.Min(), area.Min(), area.Max())));
    // The lower bound is `low`, so a part outside the area gives an empty box, not the negative
    // size that `glScissor` rejects.
    const glm::ivec2 high(glm::round(glm::clamp(part.Max(), Vec2(low), area.Max())));
    glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
}

void Surface::Clear(std::optional<Color> color) const {
    // `glClear` obeys the scissor box and the depth mask, so both are reset first.
    Use();
    glDepthMask(GL_TRUE);
    if (color) glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void Surface::CopyTo(const Surface& other) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.framebuffer);
    // The scissor box would cut the blit too; it stays off until the next `Use`.
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(area.x, area.y, area.Max().x, area.Max().y, other.area.x, other.area.y, other.area.Max().x,
                      other.area.Max().y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Image Surface::Read() const {
    Image image(area.width, area.height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, image.Data());
    // OpenGL gives the bottom row first, `Image` wants the top one.
    image.FlipRows();
    return image;
}

Framebuffer::Framebuffer(int width, int height, int samples) : whole_{framebuffer_, WholeArea(width, height)} {
    Attach(color_, GL_COLOR_ATTACHMENT0, GL_RGBA8, samples);
    Attach(depth_, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, samples);
}

Framebuffer::Framebuffer(int width, int height, const Handle& texture)
    : whole_{framebuffer_, WholeArea(width, height)} {
    Attach(depth_, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, 1);
    // Relies on `Attach` having left this framebuffer bound.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

void Framebuffer::Attach(const Handle& renderbuffer, unsigned attachment, unsigned format, int samples) const {
    GLint mostSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    // With a limit of 4, asking for 8 samples gives 4, while 1 gives 0, plain storage.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? std::min(samples, mostSamples) : 0, format,
                                     whole_.area.width, whole_.area.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

}  // namespace engine::gpu
