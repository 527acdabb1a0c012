#pragma once

#include "engine/ui/box.hpp"
#include "engine/ui/drawing/painter.hpp"
#include "engine/ui/widget.hpp"

namespace engine {

/// Something drawn in an element's rectangle. Derive from it and override `Paint` for a mesh of your own.
class Visual : public Widget {
public:
    static void Describe(Type<Visual>& type);

    Color Tint() const { return tint_; }
    void SetTint(Color tint) { Change(tint_, tint); }
    /// Draws it through a material's shader, in a draw call of its own. None is the plain way.
    void SetMaterial(Ref<Material> material);
    Ref<Material> DrawnThrough() const { return material_; }
    Rect Area() const { return Box::AreaOf(Host()); }

    /// Whether it takes a pointer that is inside its rectangle, at this point of the screen.
    virtual bool Catches(Vec2 /*screenPoint*/) const { return Solid; }
    /// Has `Paint` called again before the next drawing.
    void Repaint() { stale_ = true; }
    /// Its triangles on the screen, painted anew only when something about it has changed.
    const FlatMesh& Triangles(Rect area, const Surroundings& surroundings, float canvasScale);

    Visual* AsVisual() final { return this; }
    void OnFieldsChanged() override { Repaint(); }

    /// Off, pointers pass through it.
    bool Solid = true;

protected:
    /// Adds its triangles, in its object's space.
    virtual void Paint(Painter& painter) = 0;

    template <class T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        Repaint();
    }

private:
    /// All that the triangles depend on besides the visual's own fields.
    struct Conditions {
        bool operator==(const Conditions&) const = default;

        Rect area;
        Surroundings surroundings;
        std::uint32_t poseVersion = 0;
        int atlasEdition = 0;
    };

    Color tint_;
    Ref<Material> material_;
    FlatMesh mesh_;
    Conditions paintedUnder_;
    bool stale_ = true;
};

}  // namespace engine
