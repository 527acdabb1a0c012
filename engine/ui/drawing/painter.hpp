#pragma once

#include "engine/ui/drawing/flat_mesh.hpp"

namespace engine {

/// A rectangle with round corners, whose top leans to the right by `slant` times its height.
struct RoundedRect {
    Rect area;
    float radius = 0;
    float slant = 0;
};

/// Builds the triangles of one visual, in the space of its object.
class Painter {
public:
    /// `opacity` is what the element's surroundings multiply its alpha by.
    Painter(FlatMesh& mesh, const Object& host, Rect area, float canvasScale, float opacity = 1);

    Rect Area() const { return area_; }
    FlatMesh& Mesh() { return mesh_; }
    /// The pixels per unit at which to rasterise. It moves in coarse steps while an element's scale is animated.
    float Density() const { return density_; }
    /// Whether this colour shows solid once the surroundings have faded it.
    bool Opaque(Color color) const { return color.a * opacity_ >= 1; }
    /// The nearest point that lies on a corner of the screen's pixels; the point itself on a turned element.
    Vec2 Snapped(Vec2 point) const;
    Rect Snapped(Rect area) const;

    /// Adds an untextured corner and returns its number. The corners of one painting count from 0.
    int Corner(Vec2 position, Color color);
    void Triangle(int a, int b, int c);
    void Quad(Rect area, Color color);
    void Quad(Rect area, Rect uv, Color color);
    /// A shape shaded from top to bottom, whose edge fades over `softness` units or at least a pixel. Where a solid
    /// shape is filled over it next, `cover`, the middle that it hides is left out.
    void Fill(const RoundedRect& shape, Color top, Color bottom, float softness = 0,
              const RoundedRect* cover = nullptr);
    /// A line along the inside of a shape's edge.
    void Stroke(const RoundedRect& shape, float width, Color color);
    /// A filled shape with a line along the inside of its edge, as `Fill` and then `Stroke` would draw it, except that
    /// the fill stops under the line: at the edge only the line fades out.
    void FillWithBorder(const RoundedRect& shape, Color top, Color bottom, float width, Color border);

private:
    /// The corners of one closed line round a shape.
    struct Loop {
        int first;
        int count;
    };

    Loop AddLoop(const RoundedRect& shape, float inset, Color top, Color bottom);
    void Join(Loop inner, Loop outer);
    /// Fills the inside of a loop.
    void Cover(Loop loop);
    /// Fills between the corners of a loop from `from` to `to` and the line that joins these two.
    void Halve(int from, int to);
    /// Whether all of a loop lies where a filled shape is solid.
    bool Inside(Loop loop, const RoundedRect& shape) const;

    FlatMesh& mesh_;
    const Object& host_;
    Rect area_;
    float density_;
    float opacity_;
    bool upright_;
};

}  // namespace engine
