/*
 * Places pieces written as JSON, whose nested entries become buildings, signs, solids, props and
 * further pieces. The library is filled once from the plan's files; each placing then walks one
 * piece recursively. On the way down a scope carries the site, colour, visibility and parameters,
 * and each level changes its own copy, so nothing leaks to its siblings. An entry first becomes a
 * list of sites, and its content is made afresh at each, so random choices can differ from copy to
 * copy.
 */
#include "tools/packer/city/pieces.hpp"

#include "tools/packer/city/building.hpp"
#include "tools/packer/city/lettering.hpp"
#include "tools/packer/model_recipes/solids.hpp"

using namespace engine;

namespace packer::city {
namespace {

constexpr int kDeepestUse = 16;
constexpr float kFootShade = 0.88f;
constexpr Span kScatterScale{0.8f, 1.25f};

/// What a solid collides as.
enum class Collision { None, Box, Mesh, Ground };

/// What an entry hands down to the entries in it.
struct Scope {
    Site site;
    Params params;
    Color color;
    Seen seen = Seen::Always;
    int uses = 0;
};

template <class Enum>
Enum ReadEnum(Entry& entry, std::string_view key, Enum fallback) {
    return entry.Has(key) ? Within(key, [&] { return ReadRecord<Enum>(entry.Value(key)); }) : fallback;
}

/// Drops the faces that rest on the ground.
void DropUnderside(Geometry& solid) {
    // Vertices are dropped one by one, so the three corners of a face must share their normal, or
    // the triples would fall out of step.
    std::erase_if(solid.vertices, [](const Vertex& vertex) { return vertex.normal.y < -0.99f; });
}

/// Pushes each corner aside by a distance that depends only on where it is, so that faces stay joined.
void Roughen(Geometry& solid, float metres, std::uint32_t seed) {
    solid.Deform([&](Vec3 point) {
        // Rounding to eighths gives corners that differ by a hair the same cell, and so the same
        // seed and push: 0.50 and 0.51 both become 4. Negative cells wrap round in the unsigned
        // sum, which is well defined.
        const glm::ivec3 cell = glm::round(point * 8.0f);
        return point + RandomStream(seed + 7919u * cell.x + 104729u * cell.y + 1299709u * cell.z).InSphere() * metres;
    });
}

}  // namespace

/// Works through the entries of one placed piece.
class PiecePlacer {
public:
    PiecePlacer(const Pieces& pieces, RandomStream& random) : pieces_(pieces), random_(random) {}

    void Use(const std::string& name, const Json& arguments, Scope scope) {
        // A piece that led back to itself would otherwise recurse until the stack ran out. The
        // 17th nested use throws, even in a long chain without a loop.
        if (++scope.uses > kDeepestUse) throw Error("\"{}\" uses itself", name);
        const Json& piece = Named(pieces_.library_, name, "piece");
        Within(name, [&] {
            Entry entry(piece, scope.params, pieces_.job_);
            scope.params.Declare(entry.Written("params"), arguments);
            PlaceCopies(entry, scope);
        });
    }

private:
    /// A list of texts stands for one of them, drawn at random.
    Json Choice(Entry& entry, std::string_view key) {
        const Json value = entry.Value(key);
        return value.IsArray() && value.AsArray().at(0).IsString() ? random_.Pick(value.AsArray()) : value;
    }

    Color ColorOr(Entry& entry, std::string_view key, Color fallback) {
        return entry.Has(key) ? entry.ReadColor(Choice(entry, key)) : fallback;
    }

    /// The sites of an entry's "at", which may be a list, times its "repeat" and "scatter".
    std::vector<Site> Sites(Entry& entry, const Scope& scope) {
        // [1, 0, 2] is one place, and [[1, 0, 2], [3, 0, 4]] is two.
        const bool several = entry.Has("at") && entry.Value("at").AsArray().at(0).IsArray();
        std::vector<Site> sites;
        for (const Vec3& at : several ? entry.Get<std::vector<Vec3>>("at") : std::vector{entry.Get("at", kZero)}) {
            for (const Site& repeated : Repeated(entry, scope.site, at)) Scatter(entry, repeated, sites);
        }
        return sites;
    }

    static std::vector<Site> Repeated(Entry& entry, const Site& parent, Vec3 at) {
        const Vec3 step = entry.Get("step", kZero);
        const float swing = entry.Get("swing", 0.0f);
        const float yaw = entry.Get("yaw", 0.0f);

        std::vector<Site> sites;
        const int repeat = entry.Get("repeat", 1);
        // A negative count would turn into a huge size in reserve; like 0, it yields no sites.
        sites.reserve(std::max(repeat, 0));
        for (int i = 0; i < repeat; ++i) {
            // The swing turns about the parent's origin before the copy moves out, so 4 repeats
            // with a swing of 90 and no step stand in a ring. The yaw only turns each copy where
            // it stands.
            sites.push_back(parent.At(kZero, swing * i).At(at + step * static_cast<float>(i), yaw));
        }
        return sites;
    }

    /// One in each square of a grid over the area, somewhere inside that square.
    void Scatter(Entry& entry, const Site& site, std::vector<Site>& sites) {
        if (!entry.Has("scatter")) return sites.push_back(site);
        const Vec2 area = entry.Get<Vec2>("scatter");
        // 12 by 3 m at a spacing of 4 gives 3 by 1 squares; the lower limit of 1 keeps a narrow
        // strip from getting none.
        const Vec2 squares = glm::max(glm::round(area / entry.Get<float>("spacing")), 1.0f);
        for (int square = 0; square < squares.x * squares.y; ++square) {
            const Vec2 middle = Vec2(square % ToInt(squares.x), square / ToInt(squares.x)) + 0.5f;
            const Vec2 place = ((middle + random_.InCircle() * 0.4f) / squares - 0.5f) * area;
            const float yaw = random_.Between(0.0f, 360.0f);
            sites.push_back(site.At(Raised(place), yaw, kScatterScale.Draw(random_)));
        }
    }

    void PlaceCopies(Entry& entry, const Scope& scope) {
        const float chance = entry.Get("chance", 1.0f);
        const float scale = entry.Get("scale", 1.0f);
        bool placed = false;
        for (const Site& site : Sites(entry, scope)) {
            if (chance < 1 && !random_.Chance(chance)) continue;
            Scope inner = scope;
            inner.site = site.At(kZero, 0, scale);
            // Read for each copy, so a list of colours is drawn from anew every time.
            inner.color = Shaded(ColorOr(entry, "color", scope.color), entry.Get("shade", 1.0f));
            inner.seen = ReadEnum(entry, "seen", scope.seen);
            PlaceOne(entry, inner);
            placed = true;
        }
        // Keys count as known once they have been read, and PlaceOne reads many of them. With no
        // copy placed, valid keys would be taken for mistakes.
        if (placed) entry.RejectUnknownKeys();
    }

    void PlaceOne(Entry& entry, const Scope& scope) {
        const Site& site = scope.site;
        if (entry.Has("building")) BuildMass(site, ReadMass(entry, scope));
        if (entry.Has("gable"))
            BuildGable(site, entry.Get<Vec3>("gable"), scope.color, ColorOr(entry, "roof", scope.color));
        if (entry.Has("floor")) LayFloor(entry, scope);
        if (entry.Has("sign")) WriteSign(entry, scope);
        if (entry.Has("prop")) site.Prop(Choice(entry, "prop").AsString());
        if (entry.Has("marker")) site.Marker(entry.Get<std::string>("marker"));
        if (entry.Has("pit")) site.Pit(entry.Get<Vec2>("pit"));
        if (entry.Has("block")) {
            const Vec3 size = entry.Get<Vec3>("block");
            AddSolid(entry, scope, Shapes::Box(size).Move(kUp * size.y / 2.0f).Paint(scope.color), Collision::Box);
        } else if (auto solid = ReadSolid(entry, scope.color)) {
            AddSolid(entry, scope, *solid, Collision::None);
        }
        if (entry.Has("use")) Use(Choice(entry, "use").AsString(), entry.Value("with"), scope);
        if (const Json& parts = entry.Written("parts"); !parts.IsNull()) PlaceParts(parts, scope);
    }

    void PlaceParts(const Json& parts, const Scope& scope) {
        int index = 0;
        for (const Json& part : parts.AsArray()) {
            Entry entry(part, scope.params, pieces_.job_);
            Within(fmt::format("parts[{}]", index++), [&] { PlaceCopies(entry, scope); });
        }
    }

    Mass ReadMass(Entry& entry, const Scope& scope) {
        const Vec3 size = entry.Get<Vec3>("building");
        // A building of [12, 9, 8] is 12 by 8 on the plan and 9 high. Without a "roof" key the
        // roof stays empty, whereas a missing trim takes the scope's colour.
        return {.size = PlanOf(size),
                .height = size.y,
                .corner = entry.Get("corner", 0.0f),
                .sides = entry.Get("sides", 0),
                .facade = Named(pieces_.plan_.facades, Choice(entry, "facade").AsString(), "facade"),
                .wall = scope.color,
                .trim = ColorOr(entry, "trim", scope.color),
                .roof = entry.Has("roof") ? std::optional(ColorOr(entry, "roof", {})) : std::nullopt};
    }

    static void LayFloor(Entry& entry, const Scope& scope) {
        const Vec2 size = entry.Get<Vec2>("floor");
        // Both outlines are one unit across, so the size scales them alike; a circle with a size
        // of 4 by 2 becomes an ellipse.
        Shapes::Outline outline =
            entry.Has("sides") ? Shapes::Circle(0.5f, entry.Get<int>("sides")) : Shapes::Rectangle({1, 1});
        for (Vec2& point : outline) point *= size;
        scope.site.DrawGround(Patch(outline, 0, scope.color), scope.seen, ReadEnum(entry, "finish", Finish::Plain));
    }

    void WriteSign(Entry& entry, const Scope& scope) {
        Geometry sign = Lettering(Choice(entry, "sign").AsString(), entry.Get<float>("height"), scope.color);
        scope.site.Draw(sign.Turn(entry.Get("turn", kZero)), scope.seen);
    }

    void AddSolid(Entry& entry, const Scope& scope, Geometry solid, Collision usual) {
        // The order matters: the underside is judged after the turn, when down is final, and
        // before roughening moves the corners. Collision takes the shape after all three, and the
        // tint is left to drawing.
        if (entry.Has("turn")) solid.Turn(entry.Get<Vec3>("turn"));
        if (entry.Get("standing", false)) DropUnderside(solid);
        if (entry.Has("rough")) Roughen(solid, entry.Get<float>("rough"), random_.Bits());
        const Collision collision = ReadEnum(entry, "solid", usual);
        // The box is put round the turned solid, so a tilted one collides wider than it looks.
        if (collision == Collision::Box) scope.site.Collide(solid.Bounds());
        if (collision == Collision::Mesh) scope.site.Collide(solid);
        if (collision == Collision::Ground) scope.site.Collide(solid, Solid::Terrain);
        if (entry.Get("hidden", false)) return;
        scope.site.Draw(solid.TintByHeight(Shaded(kWhite, entry.Get("foot", kFootShade))), scope.seen);
    }

    const Pieces& pieces_;
    RandomStream& random_;
};

Pieces::Pieces(const Plan& plan, Job& job) : plan_(plan), job_(job) {
    for (const std::string& file : plan.pieceFiles) {
        const Json pieces = Within(file, [&] { return Json::Parse(job.ReadSource(file)); });
        for (const auto& [name, piece] : pieces.AsObject()) {
            // Names are shared by all the files, so a second piece of the same name is an error
            // instead of replacing the first.
            if (library_.contains(name)) throw Error("{}: there is a piece \"{}\" already", file, name);
            library_[name] = piece;
        }
    }
}

void Pieces::Place(const std::string& name, const Site& site, RandomStream& random, const Json& arguments) const {
    // The stream is the caller's own and moves on with each draw. The rest of the scope starts
    // from its defaults.
    PiecePlacer(*this, random).Use(name, arguments, {site});
}

}  // namespace packer::city
