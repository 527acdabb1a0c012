/*
 * Turns rows of points into strips of quads that face the camera or lie level. `Line` builds its
 * knots from its points whenever it paints, while `Trail` records its object's positions in
 * `Advance` and splits them at gaps in `Paint`. Both leave the drawing to `PaintStrip`, which
 * needs `along` worked out beforehand and draws nothing for fewer than two knots.
 */
#include "engine/effects/ribbons.hpp"

#include "engine/effects/quads.hpp"

namespace engine {

DESCRIBE(Ribbon) { FIELDS(Width, WidthAlong, ColorsAlong, Look, Level); }

DESCRIBE(Line) { FIELDS(Points, InWorld); }

DESCRIBE(Trail) {
    FIELDS(Seconds, Spacing, Emitting);
    GETTERS(PointCount);
    METHODS(Clear);
}

void Ribbon::PaintStrip(WorldBatches& batches, std::span<const Knot> knots) const {
    if (knots.size() < 2) return;
    Bounds bounds;
    for (const Knot& knot : knots) bounds.Include(knot.position);
    // At factor 1 an edge lies half of `Width` from its knot, so this margin has room for factors
    // up to 2.
    if (!batches.Wants(Host().Layer(), {bounds.min - Width, bounds.max + Width})) return;

    const Camera& camera = batches.Viewer();
    const EffectPicture picture = EffectPicture::Of(Look, Material.Get());
    const auto edgesAt = [&](std::size_t index) {
        const Knot& knot = knots[index];
        // Runs from the knot before to the one after, which shares a bend between both pieces; the
        // first and last knot stand in for the neighbour they lack.
        const Vec3 course =
            knots[std::min(index + 1, knots.size() - 1)].position - knots[index ? index - 1 : 0].position;
        const Vec3 sight = camera.Orthographic ? camera.Host().Forward() : knot.position - camera.Host().Position();
        const Vec3 side =
            Normalized(Cross(course, Level ? kDown : sight)) * (Width * FactorAlong(WidthAlong, knot.along) / 2);
        const Pixel color = Color * ColorAlong(ColorsAlong, knot.along);
        const float u = picture.uv.x + picture.uv.width * knot.along;
        return std::pair{WorldVertex{knot.position - side, {u, picture.uv.y}, color},
                         WorldVertex{knot.position + side, {u, picture.uv.Max().y}, color}};
    };

    Quads& quads = Quads::Begin();
    auto start = edgesAt(0);
    for (std::size_t i = 1; i < knots.size(); ++i) {
        const auto end = edgesAt(i);
        quads.Add({start.first, start.second, end.second, end.first});
        start = end;
    }
    quads.Submit(batches, *this, picture.texture);
}

void Line::Paint(WorldBatches& batches) const {
    std::vector<Knot> knots;
    float metres = 0;
    for (const Vec3& point : Points) {
        const Vec3 position = InWorld ? point : Host().PointToWorld(point);
        if (!knots.empty()) metres += Distance(knots.back().position, position);
        knots.push_back({position, metres});
    }
    // Metres become shares of the whole length, which is known only now: 0, 1 and 4 turn into 0,
    // 0.25 and 1.
    for (Knot& knot : knots) knot.along = Fraction(0, metres, knot.along);
    PaintStrip(batches, knots);
}

void Trail::OnDisable() {
    WorldDrawer::OnDisable();
    Clear();
}

void Trail::Advance(float seconds) {
    for (Mark& mark : marks_) mark.age += seconds;
    while (!marks_.empty() && marks_.front().age >= Seconds) marks_.pop_front();

    // The exchange stands first so that it also runs when there are too few marks.
    const bool continues = std::exchange(wasEmitting_, Emitting) && marks_.size() >= 2;
    if (!Emitting) return;
    const Mark head{Host().Position()};
    if (!continues) {
        marks_.push_back({.position = head.position, .afterGap = true});
    } else if (Distance(marks_[marks_.size() - 2].position, marks_.back().position) < Spacing) {
        // The head is still close to the mark before it, so it moves instead of leaving a point.
        // With a spacing of 0.3, a head 0.2 away is replaced, and one 0.35 away stays while a new
        // head follows it.
        marks_.pop_back();
    }
    marks_.push_back(head);
}

void Trail::Paint(WorldBatches& batches) const {
    std::vector<Knot> knots;
    for (const Mark& mark : marks_) {
        if (mark.afterGap) {
            PaintStrip(batches, knots);
            knots.clear();
        }
        // A resting object leaves marks in one place, which would give no course to build an edge
        // from.
        if (knots.empty() || knots.back().position != mark.position)
            knots.push_back({mark.position, mark.age / Seconds});
    }
    PaintStrip(batches, knots);
}

}  // namespace engine
