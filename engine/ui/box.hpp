#pragma once

#include "engine/engine.hpp"

namespace engine {

/// The rectangle of an interface element, anchored in its parent's. Lengths are canvas units, x right and y up.
///
/// The object's world position is the pivot's place on the screen in pixels. Writing the object's position moves the
/// offset with it. Content writes `{"at": "top-left", "margin": 16, "size": [200, 40]}`; see docs/interface.md.
class Box final : public Component {
public:
    static void Describe(Type<Box>& type);

    /// The rectangle of any object on a canvas, in its own space. One without a box has its parent's.
    static Rect AreaOf(const Object& object);
    /// The upright rectangle around it on the screen, in pixels.
    static Rect ScreenAreaOf(const Object& object);

    Rect Area() const { return AreaOf(Host()); }
    Rect ScreenArea() const { return ScreenAreaOf(Host()); }
    /// The upright rectangle around it in another object's space.
    Rect AreaIn(const Object& space) const;
    /// On the screen: bottom left, top left, top right, bottom right.
    std::array<Vec2, 4> Corners() const;

    /// From the anchor to the pivot.
    Vec2 Offset() const;
    void SetOffset(Vec2 offset);
    /// What it measures beyond the span of its anchors: its whole size unless it stretches.
    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size);
    /// Fractions of the parent's rectangle. Where the two differ, the box stretches with the parent.
    Vec2 LowAnchor() const { return lowAnchor_; }
    Vec2 HighAnchor() const { return highAnchor_; }
    void SetAnchors(Vec2 low, Vec2 high);
    /// The fraction of its own rectangle at which the object sits, turns and scales.
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot);
    /// Takes the other's anchors, pivot, offset and size.
    void Match(const Box& other);
    /// Covers exactly its parent.
    void FillParent();
    /// Makes it measure `length` along an axis (0 is x), whether or not it stretches.
    void SetLength(int axis, float length);
    /// Covers this rectangle, given from the top left corner of the parent's with y down.
    void SetCell(Rect cell);

    /// Whether a layout on the parent passes it over.
    bool Loose() const { return loose_; }
    /// Its share of the room left over in a row or column.
    float Grow() const { return grow_; }

    /// Its rectangle, for one who knows the parent's already.
    Rect AreaWithin(Rect parentArea) const;
    /// Places the boxes on and below an object, active or not.
    static void PlaceTree(const Object& object);

    void OnFieldsChanged() override { PlaceTree(Host()); }

private:
    static bool ReadShortForm(Box& box, const Json& json, ValueReader& reader);
    static void PlaceChildren(const Object& parent, Rect area);

    void OnEnable() override { OnPlaceChanged(); }
    void OnPlaceChanged() override;
    /// Moves the object to its place in the parent's rectangle, and returns its own.
    Rect PlaceIn(Rect parentArea);
    Vec2 AnchorIn(Rect parentArea) const;
    void Change(Vec2& field, Vec2 value);

    /// Where the box last put its object, by which a later move of the object is noticed.
    struct Placement {
        Ref<Object> parent;
        Vec2 position;
    };

    Vec2 lowAnchor_{0, 0};
    Vec2 highAnchor_{1, 1};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 offset_;
    Vec2 size_;
    float grow_ = 0;
    bool loose_ = false;
    std::optional<Placement> placed_;
};

}  // namespace engine
