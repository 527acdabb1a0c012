#pragma once

#include "engine/engine.hpp"

namespace engine {

class Visual;

/// What the elements above an element make of it.
struct Surroundings {
    bool operator==(const Surroundings&) const = default;

    Color tint;
    /// Nothing is drawn or hit outside these pixels.
    Rect clip;
    /// Scales and then shifts the picture on the screen, without moving the element itself.
    float zoom = 1;
    Vec2 shift;
    bool catchesPointers = true;
    bool usable = true;
};

/// A component that takes part in laying out or drawing a canvas.
class Widget : public Component {
public:
    /// Sizes or moves boxes on and below its object. Runs each frame, before and after the children's.
    virtual void Arrange() {}
    /// Changes how its object and all below it are drawn and hit.
    virtual void Affect(Surroundings& /*surroundings*/) const {}
    virtual Visual* AsVisual() { return nullptr; }
};

/// The root of a tree of interface elements. It covers the screen and scales so that its reference size always fits.
/// Elements are drawn parents first and in sibling order.
class Canvas final : public Component {
public:
    static void Describe(Type<Canvas>& type);
    /// The enabled canvases, bottom first.
    static std::vector<Ref<Canvas>> All();

    float PixelsPerUnit() const;
    /// The screen in canvas units, round the origin.
    Rect Area() const;
    /// Brings the canvas and all that is shown on it up to date. Happens each frame before drawing.
    void LayOut();

    Vec2 ReferenceSize{1280, 720};
    /// A canvas of a higher order lies on top.
    int Order = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    void CoverScreen();

    Vec2 coveredSize_;
};

/// Fades its object and all below it, and can keep pointers off them.
class Opacity final : public Widget {
public:
    static void Describe(Type<Opacity>& type);

    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = Clamp01(alpha); }
    void Affect(Surroundings& surroundings) const override;

    /// Off, pointers pass through to what lies behind.
    bool Solid = true;
    /// Off, buttons, checkboxes and sliders below it ignore input.
    bool Usable = true;

private:
    float alpha_ = 1;
};

/// Cuts off whatever is drawn or hit outside its object's rectangle.
class ClipArea final : public Widget {
public:
    void Affect(Surroundings& surroundings) const override;
};

/// What two rectangles have in common; without width or height when that is nothing.
Rect Overlap(Rect a, Rect b);
/// The surroundings of an element, its own widgets included.
Surroundings SurroundingsOf(const Object& element);

}  // namespace engine
