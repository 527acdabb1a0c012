#pragma once

#include "engine/ui/label.hpp"

namespace engine {

/// What the layouts share. They place the boxes of their object's active children, in order.
class ChildLayout : public Widget {
public:
    static void Describe(Type<ChildLayout>& type);

    float Gap = 8;
    float Padding = 0;
    Align Alignment = Align::TopLeft;
    /// Whether its own box takes the length of its children.
    bool Fit = false;

protected:
    std::vector<Box*> Items() const;
    void FitLength(int axis, float contentLength) const;
    /// The size of its rectangle inside the padding.
    Vec2 Room() const;
    void ArrangeInLine(int axis, bool stretch) const;
};

/// Sets its children side by side.
class RowLayout final : public ChildLayout {
public:
    static void Describe(Type<RowLayout>& type);

    void Arrange() override { ArrangeInLine(0, Stretch); }

    /// Whether the children take its height.
    bool Stretch = false;
};

/// Sets its children one below the other.
class ColumnLayout final : public ChildLayout {
public:
    static void Describe(Type<ColumnLayout>& type);

    void Arrange() override { ArrangeInLine(1, Stretch); }

    /// Whether the children take its width.
    bool Stretch = false;
};

/// Sets its children in equal cells, row by row.
class GridLayout final : public ChildLayout {
public:
    static void Describe(Type<GridLayout>& type);

    void Arrange() override;

    Vec2 Cell{100, 100};
    /// 0 for as many as fit.
    int Columns = 0;
};

/// Keeps its box's width at a multiple of its height or, within its room, the largest box of that shape.
class AspectFit final : public Widget {
public:
    static void Describe(Type<AspectFit>& type);

    void Arrange() override;

    float Ratio = 1;
    /// Whether the box keeps within the room that its anchors and size give it, shrinking across or up about its
    /// pivot, rather than taking its width from its height.
    bool Within = false;

private:
    /// The size that the box was given, which sets its room.
    std::optional<Vec2> room_;
};

}  // namespace engine
