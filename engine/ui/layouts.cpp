/*
 * Places child boxes in lines or grids, and holds a box to a ratio. The line and grid layouts
 * gather their Items, let FitLength resize their own box, and then give each item a cell inside
 * Room. That order matters, because fitting the box changes the room that is shared out
 * afterwards.
 */
#include "engine/ui/layouts.hpp"

namespace engine {

DESCRIBE(ChildLayout) {
    type.Field("gap", &ChildLayout::Gap).Field("padding", &ChildLayout::Padding);
    type.Field("align", &ChildLayout::Alignment).Field("fit", &ChildLayout::Fit);
}

DESCRIBE(RowLayout) { type.Field("stretch", &RowLayout::Stretch); }

DESCRIBE(ColumnLayout) { type.Field("stretch", &ColumnLayout::Stretch); }

DESCRIBE(GridLayout) { type.Field("cell", &GridLayout::Cell).Field("columns", &GridLayout::Columns); }

DESCRIBE(AspectFit) {
    type.Field("ratio", &AspectFit::Ratio);
    type.Field("within", &AspectFit::Within);
}

std::vector<Box*> ChildLayout::Items() const {
    std::vector<Box*> items;
    for (const auto& child : Host().ChildList()) {
        const Ref<Box> box = child->ActiveInScene() ? child->Find<Box>() : nullptr;
        if (box && !box->Loose()) items.push_back(box.Get());
    }
    return items;
}

void ChildLayout::FitLength(int axis, float contentLength) const {
    if (const Ref<Box> box = Find<Box>(); box && Fit) box->SetLength(axis, contentLength + 2 * Padding);
}

Vec2 ChildLayout::Room() const { return Box::AreaOf(Host()).Size() - 2 * Padding; }

void ChildLayout::ArrangeInLine(int axis, bool stretch) const {
    const std::vector<Box*> items = Items();
    // The empty case is apart because the size is unsigned and subtracting 1 from 0 would wrap
    // round.
    float length = items.empty() ? 0 : Gap * (items.size() - 1);
    float shares = 0;
    for (const Box* item : items) {
        shares += item->Grow();
        if (item->Grow() == 0) length += item->Area().Size()[axis];
    }
    FitLength(axis, length);

    const int across = 1 - axis;
    const Vec2 room = Room();
    const Vec2 alignment = AlignmentShares(Alignment);
    // With a room of 300, gaps of 10, a fixed item of 80 and two that grow by 1 and 3, the length
    // is 100 and the spare 200, so those two get 50 and 150.
    const float spare = room[axis] - length;
    // Growing items use up the spare room, so there is nothing left to align along the axis.
    Vec2 corner(Padding + (shares > 0 ? 0 : spare * alignment[axis]));
    for (Box* item : items) {
        Vec2 size = item->Area().Size();
        if (item->Grow() > 0) size[axis] = std::max(spare, 0.0f) * item->Grow() / shares;
        if (stretch) size[across] = room[across];
        corner[across] = Padding + (room[across] - size[across]) * alignment[across];
        item->SetCell({corner.x, corner.y, size.x, size.y});
        corner[axis] += size[axis] + Gap;
    }
}

void GridLayout::Arrange() {
    const std::vector<Box*> items = Items();
    const int count = static_cast<int>(items.size());
    const Vec2 pitch = Cell + Gap;
    // The last column has no gap after it, hence the added one: a room of 320 with cells of 100
    // and gaps of 10 holds 330 / 110 = 3.
    const int columns = Columns > 0 ? Columns : std::max(FloorToInt((Room().x + Gap) / pitch.x), 1);
    // The rows are rounded up: 7 items in 3 columns take 3.
    const Vec2 cells(std::min(columns, count), (count + columns - 1) / columns);
    // Without children the subtraction would give a negative extent.
    const Vec2 extent = glm::max(cells * pitch - Gap, Vec2(0));
    FitLength(1, extent.y);

    const Vec2 first = Padding + (Room() - extent) * AlignmentShares(Alignment);
    for (int index = 0; index < count; ++index) {
        const auto [row, column] = std::div(index, columns);
        const Vec2 corner = first + Vec2(column, row) * pitch;
        items[index]->SetCell({corner.x, corner.y, Cell.x, Cell.y});
    }
}

void AspectFit::Arrange() {
    const Ref<Box> box = Find<Box>();
    if (!box) return;
    if (!Within) {
        box->SetLength(0, box->Area().height * Ratio);
        return;
    }
    // Taken only once, before the lengths below are set; otherwise a later run would take its own
    // result for the room.
    if (!room_) room_ = box->Size();
    const Vec2 parent = Host().Parent() ? Box::AreaOf(*Host().Parent()).Size() : Vec2();
    const Vec2 room = parent * (box->HighAnchor() - box->LowAnchor()) + *room_;
    // With a ratio of 2, a room of 300 by 100 gives a width of min(300, 200) = 200 and a height of
    // 100.
    const float width = std::min(room.x, room.y * Ratio);
    box->SetLength(0, width);
    box->SetLength(1, width / Ratio);
}

}  // namespace engine
