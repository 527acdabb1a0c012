/*
 * Works out the rectangle of each interface element from its parent's and moves its object to
 * match. An object's origin is its pivot, so rectangles are given around that point and a child is
 * placed within its parent's. Content comes in through ReadShortForm, and setters through Change
 * or SetOffset; PlaceTree then hands rectangles down so that each child need not climb to the
 * canvas. The last placement is remembered, and Offset compares it with the object's position to
 * take in moves made from outside, so a placement has to read Offset before it writes.
 */
#include "engine/ui/box.hpp"

#include "engine/ui/widget.hpp"

namespace engine {
namespace {

/// A pair of anchors that content calls by name.
struct NamedAnchors {
    std::string_view name;
    Vec2 low;
    Vec2 high;
};

constexpr NamedAnchors kNamedAnchors[] = {
    {"top-left", {0, 1}, {0, 1}},        {"top", {0.5f, 1}, {0.5f, 1}},          {"top-right", {1, 1}, {1, 1}},
    {"left", {0, 0.5f}, {0, 0.5f}},      {"center", {0.5f, 0.5f}, {0.5f, 0.5f}}, {"right", {1, 0.5f}, {1, 0.5f}},
    {"bottom-left", {0, 0}, {0, 0}},     {"bottom", {0.5f, 0}, {0.5f, 0}},       {"bottom-right", {1, 0}, {1, 0}},
    {"stretch", {0, 0}, {1, 1}},         {"stretch-top", {0, 1}, {1, 1}},        {"stretch-bottom", {0, 0}, {1, 0}},
    {"stretch-left", {0, 0}, {0, 1}},    {"stretch-right", {1, 0}, {1, 1}},      {"stretch-x", {0, 0.5f}, {1, 0.5f}},
    {"stretch-y", {0.5f, 0}, {0.5f, 1}},
};

/// A name, a point `[x, y]`, or `[lowX, lowY, highX, highY]`.
std::pair<Vec2, Vec2> ReadAnchors(const Json& json, ValueReader& reader) {
    if (json.IsString()) {
        for (const NamedAnchors& anchors : kNamedAnchors) {
            if (anchors.name == json.AsString()) return {anchors.low, anchors.high};
        }
        throw Error("unknown anchor \"{}\"", json.AsString());
    }
    // A point serves as both anchors, so such a box does not stretch.
    if (json.AsArray().size() == 2) return {reader.Read<Vec2>(json), reader.Read<Vec2>(json)};
    const auto shares = reader.Read<std::array<float, 4>>(json);
    return {{shares[0], shares[1]}, {shares[2], shares[3]}};
}

/// Nothing, one number for both axes, or `[x, y]`.
Vec2 ReadPair(const Json& json, ValueReader& reader) {
    if (json.IsNull()) return {};
    return json.IsNumber() ? Vec2(json.AsFloat()) : reader.Read<Vec2>(json);
}

/// A pair, or `[left, top, right, bottom]`; gives the left and bottom margins, and the right and top ones.
std::pair<Vec2, Vec2> ReadMargins(const Json& json, ValueReader& reader) {
    // One number or a pair applies to opposite sides alike: 16 gives 16 on all four.
    if (!json.IsArray() || json.AsArray().size() == 2) return {ReadPair(json, reader), ReadPair(json, reader)};
    const auto [left, top, right, bottom] = reader.Read<std::array<float, 4>>(json);
    // Regrouped by corner, since the content's order goes round from the left while the code needs
    // the low and the high corner.
    return {{left, bottom}, {right, top}};
}

// An object without a parent is measured against an empty rectangle.
Rect ParentArea(const Object& object) { return object.Parent() ? Box::AreaOf(*object.Parent()) : Rect{}; }

std::array<Vec2, 4> CornersOf(const Object& object) {
    const Vec2 low = Box::AreaOf(object).Min();
    const Vec2 high = Box::AreaOf(object).Max();
    std::array corners{low, Vec2(low.x, high.y), high, Vec2(high.x, low.y)};
    // All four corners are needed, not just two, because a turned object's corners no longer line
    // up with the axes.
    for (Vec2& corner : corners) corner = object.PointToWorld({corner, 0});
    return corners;
}

Rect Around(const std::array<Vec2, 4>& points) {
    Bounds bounds;
    for (const Vec2& point : points) bounds.Include(Vec3(point, 0));
    return {bounds.min.x, bounds.min.y, bounds.Size().x, bounds.Size().y};
}

}  // namespace

DESCRIBE(Box) {
    type.Field("lowAnchor", &Box::lowAnchor_).Field("highAnchor", &Box::highAnchor_).Field("pivot", &Box::pivot_);
    type.Field("offset", &Box::offset_).Field("size", &Box::size_);
    type.Field("grow", &Box::grow_).Field("loose", &Box::loose_);
    type.ReadBy<&Box::ReadShortForm>();
    PROPERTIES(Offset, Size);
    GETTERS(ScreenArea);
}

bool Box::ReadShortForm(Box& box, const Json& json, ValueReader& reader) {
    // A plain string such as "top-left" is short for an object with only "at".
    Json fields = json.IsString() ? Json(Json::Members{{"at", json}}) : json;
    Json at = fields.Take("at");
    // Without "at", a box that gives a size is centered, and one that does not fills its parent.
    // The size is only looked up here, as it is still needed below.
    if (at.IsNull()) at = fields.Find("size") ? "center" : "stretch";
    const auto [low, high] = ReadAnchors(at, reader);
    const auto [lowMargin, highMargin] = ReadMargins(fields.Take("margin"), reader);
    box.lowAnchor_ = low;
    box.highAnchor_ = high;
    box.size_ = ReadPair(fields.Take("size"), reader);
    box.offset_ = ReadPair(fields.Take("offset"), reader);
    for (int axis = 0; axis < 2; ++axis) {
        const bool stretches = low[axis] != high[axis];
        const bool onEdge = !stretches && (low[axis] == 0 || low[axis] == 1);
        // On an edge the pivot moves to that edge, so the margin is the gap to it. Elsewhere it is
        // the middle.
        box.pivot_[axis] = onEdge ? low[axis] : 0.5f;
        // On a stretching axis the margins replace any size given: 10 and 30 make it -40, so the
        // box is 40 shorter than its parent.
        if (stretches) box.size_[axis] = -lowMargin[axis] - highMargin[axis];
        // At "top-left" with margin 16 the pivot is (0, 1), which gives an offset of (16, -16):
        // inwards from both edges. Stretched between margins 10 and 30 the pivot is 0.5 and the
        // offset -10, which moves the middle towards the smaller margin.
        box.offset_[axis] += Lerp(lowMargin[axis], -highMargin[axis], box.pivot_[axis]);
    }
    if (const Json given = fields.Take("pivot"); !given.IsNull()) {
        const Vec2 pivot = ReadPair(given, reader);
        // Shifts the offset so that the rectangle stays put: 200 wide, a pivot going from 0 to 0.5
        // adds 100. The size beyond the anchors is enough even when stretching, because the anchor
        // point moves along with the pivot for the rest.
        box.offset_ += (pivot - box.pivot_) * box.size_;
        box.pivot_ = pivot;
    }
    // Read last, so fields given by their full names win over what the short form worked out.
    reader.ReadFields({&TypeOf<Box>(), &box}, fields);
    return true;
}

void Box::OnPlaceChanged() {
    // A canvas sets its own rectangle, so a box beside it does not move the object.
    if (Find<Canvas>()) return;
    if (placed_ && placed_->parent == Host().Parent()) {
        // Under the same parent a move leaves the size alone, and the children sit relative to the
        // pivot, so only this object needs placing. A new parent can change every size below.
        PlaceIn(ParentArea(Host()));
    } else {
        PlaceTree(Host());
    }
}

Rect Box::AreaOf(const Object& object) {
    if (const Ref<Canvas> canvas = object.Find<Canvas>()) return canvas->Area();
    const Ref<Box> box = object.Find<Box>();
    // Climbs until it meets a canvas or runs out of parents, so it costs more the deeper the
    // object is.
    return box ? box->AreaWithin(ParentArea(object)) : ParentArea(object);
}

Rect Box::ScreenAreaOf(const Object& object) { return Around(CornersOf(object)); }

std::array<Vec2, 4> Box::Corners() const { return CornersOf(Host()); }

Rect Box::AreaIn(const Object& space) const {
    std::array corners = Corners();
    for (Vec2& corner : corners) corner = space.PointToLocal({corner, 0});
    return Around(corners);
}

Rect Box::AreaWithin(Rect parentArea) const {
    // In a parent 800 wide, anchors 0 and 1 with size -32 give 768. With equal anchors the span is
    // zero and the size stands alone.
    const Vec2 size = parentArea.Size() * (highAnchor_ - lowAnchor_) + size_;
    return {-size.x * pivot_.x, -size.y * pivot_.y, size.x, size.y};
}

Vec2 Box::AnchorIn(Rect parentArea) const {
    // Between two different anchors, the point lies at the pivot's fraction of the way from low to
    // high.
    return parentArea.Min() + parentArea.Size() * (lowAnchor_ + (highAnchor_ - lowAnchor_) * pivot_);
}

// If the object is where the box put it, the stored offset holds. If it was moved under the same
// parent, the distance moved is added. Under a new parent the old placement says nothing, so the
// offset is measured afresh from the anchor there.
Vec2 Box::Offset() const {
    const Vec2 position = Host().LocalPosition();
    if (!placed_ || position == placed_->position) return offset_;
    if (placed_->parent == Host().Parent()) return offset_ + (position - placed_->position);
    return position - AnchorIn(ParentArea(Host()));
}

void Box::Change(Vec2& field, Vec2 value) {
    const bool moved = Offset() != offset_;
    // An outside move has to be taken into the offset before the field changes, or it could be
    // measured against the new anchors or pivot.
    if (moved) PlaceIn(ParentArea(Host()));
    if (field == value && placed_) return;
    field = value;
    PlaceTree(Host());
}

void Box::SetOffset(Vec2 offset) {
    // Forgets the last placement, so that PlaceIn takes the new offset as it stands instead of
    // adding an earlier move of the object to it.
    placed_.reset();
    offset_ = offset;
    PlaceIn(ParentArea(Host()));
}

void Box::SetSize(Vec2 size) { Change(size_, size); }

void Box::SetPivot(Vec2 pivot) { Change(pivot_, pivot); }

void Box::SetAnchors(Vec2 low, Vec2 high) {
    Change(lowAnchor_, low);
    Change(highAnchor_, high);
}

void Box::Match(const Box& other) {
    SetAnchors(other.lowAnchor_, other.highAnchor_);
    SetPivot(other.pivot_);
    SetSize(other.size_);
    // Uses Offset() rather than the field, so moves of the other's object count too. It comes last
    // and replaces whatever offset the earlier steps kept.
    SetOffset(other.Offset());
}

void Box::FillParent() {
    SetAnchors({0, 0}, {1, 1});
    SetSize({});
    SetOffset({});
}

void Box::SetLength(int axis, float length) {
    Vec2 size = size_;
    // Takes off what the anchors already span: for a length of 300 in a parent 800 wide, a fully
    // stretched box gets -500.
    size[axis] = length - ParentArea(Host()).Size()[axis] * (highAnchor_ - lowAnchor_)[axis];
    SetSize(size);
}

void Box::SetCell(Rect cell) {
    SetAnchors({0, 1}, {0, 1});
    SetSize(cell.Size());
    // Turns the cell's y down into the canvas's y up, then goes from its bottom left corner to the
    // pivot. A cell at (10, 20) measuring 100 by 50 with a centered pivot gives (60, -45).
    const Vec2 offset = Vec2(cell.x, -cell.y - cell.height) + cell.Size() * pivot_;
    if (offset != Offset()) SetOffset(offset);
}

Rect Box::PlaceIn(Rect parentArea) {
    // Has to come before the position is written and the placement renewed, since both are what
    // Offset() compares.
    offset_ = Offset();
    const Vec3 position(AnchorIn(parentArea) + offset_, 0);
    // Written only when it differs, so placing a box again where it already is does not touch the
    // object. Depth is brought back to 0.
    if (position != Host().LocalPosition()) Host().SetLocalPosition(position);
    placed_ = {Host().Parent(), position};
    return AreaWithin(parentArea);
}

void Box::PlaceChildren(const Object& parent, Rect area) {
    for (const auto& child : parent.ChildList()) {
        // Skips everything below a nested canvas as well, since that is measured from the canvas
        // and not from this rectangle.
        if (child->Find<Canvas>()) continue;
        const Ref<Box> box = child->Find<Box>();
        // A child without a box passes the rectangle on unchanged to its own children.
        PlaceChildren(*child, box ? box->PlaceIn(area) : area);
    }
}

void Box::PlaceTree(const Object& object) {
    const Ref<Box> box = object.Find<Box>();
    // An object with a canvas is not moved, even if it has a box; its children are placed in the
    // canvas's area.
    PlaceChildren(object, box && !object.Find<Canvas>() ? box->PlaceIn(ParentArea(object)) : AreaOf(object));
}

}  // namespace engine
