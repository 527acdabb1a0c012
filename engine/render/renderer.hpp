#pragma once

#include "engine/render/camera.hpp"

/// Draws the run with the OpenGL ES context that is current. Without one, everything else works and nothing is drawn.
namespace engine::Renderer {

/// What the last picture took.
struct Statistics {
    int drawCalls = 0;
    int triangles = 0;
};

/// Whether there is a context to draw with.
bool Available();

/// Whether a material can be drawn through the shader: it gives the function `Shade`, and where there is a context, the
/// device compiles it. The device's answer is kept for the run.
bool Supports(const Shader& shader);

/// Whether each frame is drawn in `Phase::Draw`. It is off until switched on, and holds for later runs too.
void SetDrawsEveryFrame(bool draws);
bool DrawsEveryFrame();

/// Draws all cameras and screen painters into the window now. The window shows the picture when the next one is
/// drawn, once all that goes ahead of the screen is given to the device, so that the device finishes one picture while
/// the game works out the next. A picture drawn before scenes load or go at the end of the frame, or after the window
/// changed its size, is shown at once.
void DrawFrame();
/// Whether the window holds a picture that is drawn, or being drawn, and not yet shown.
bool PictureWaits();
/// Has the device make what it needs to draw the scenes that are loaded. It does so by itself at the end of a frame in
/// which a scene was loaded, or before the first picture of a window that came later, so that play does not wait for
/// it on first sight of something.
void Warm();
/// How many variants of the shader the device had to compile on first sight of something in this run, rather than
/// ahead of time.
int ProgramsMadeOnSight();
/// Waits until the device has done all that it was given: for measuring.
void Finish();
const Statistics& LastFrame();

/// Draws the screen's picture now and returns it; needs no visible window. Throws without a context.
Image Screenshot();
/// What one camera sees, live or not, with smooth edges. Its backdrop is kept, so `Backdrop::Color` with a clear
/// `Background` gives a cut-out. Throws without a context.
Image Photograph(const Camera& camera, int width, int height);

}  // namespace engine::Renderer
