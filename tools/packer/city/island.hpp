#pragma once

#include <map>

#include "engine/navigation/bake.hpp"
#include "tools/packer/city/street_grid.hpp"
#include "tools/packer/models/shapes.hpp"

namespace packer::city {

/// From where something is seen: in a sector's near version, its far version, or both.
enum class Seen { Always, Near, Far };

/// The layer of a collider.
enum class Solid { None, Terrain, Building };

/// Everything that has been built, in world space, before it is written out.
struct Island {
    struct Sector {
        std::map<Finish, Geometry> near;
        Geometry far;
    };

    struct Box {
        engine::WalkBlock block;
        Solid solid = Solid::Building;
    };

    /// A template's instance or a marker.
    struct Placed {
        std::string name;
        engine::Vec3 position;
        float yaw = 0;
    };

    /// A sector's column and row, from the south-west.
    using Cell = std::pair<int, int>;

    Cell CellAt(engine::Vec3 position) const;
    /// The square of four sectors that holds `position`, by which the ground is kept.
    Cell GroundCellAt(engine::Vec3 position) const;
    /// The triangles of `geometry` by the squares of the ground that hold their middles.
    std::map<Cell, Geometry> ByGroundCell(const Geometry& geometry) const;
    /// Adds triangles to the sector that holds `anchor`.
    void Draw(const Geometry& geometry, engine::Vec3 anchor, Seen seen, Finish finish);
    void DrawGround(const Geometry& geometry, Seen seen = Seen::Always, Finish finish = Finish::Plain);

    const Plan& plan;
    std::map<Cell, Sector> sectors;
    /// Kept apart so that it casts no shadow and is drawn last. It is light, so four sectors share one mesh.
    std::map<Cell, Sector> ground;
    std::vector<Box> boxes;
    /// Triangles to collide with.
    std::map<Solid, Geometry> surfaces;
    std::vector<Placed> props;
    std::vector<Placed> markers;
    /// Where stairs lead below the ground.
    std::vector<engine::Rect> pits;
    /// The parts of the roads in which a car's middle can be without its touching a kerb.
    std::vector<engine::Rect> carriageways;
    Geometry water;
    Geometry seaBed;
};

/// A place on the island to build at, with axes of its own. Things built there have their front to its -z.
class Site {
public:
    explicit Site(Island& island) : island_(&island) {}

    /// A site within this one.
    Site At(engine::Vec3 offset, float yaw = 0, float scale = 1) const;
    engine::Vec3 Position() const { return position_; }

    void Draw(Geometry geometry, Seen seen = Seen::Always, Finish finish = Finish::Plain) const;
    void DrawGround(Geometry geometry, Seen seen = Seen::Always, Finish finish = Finish::Plain) const;
    void Collide(const engine::Bounds& box, Solid solid = Solid::Building) const;
    void Collide(Geometry geometry, Solid solid = Solid::Building) const;
    void Prop(const std::string& templatePath) const;
    /// Slashes in the path make groups. Markers of one path are numbered.
    void Marker(const std::string& path) const;
    void Pit(engine::Vec2 size) const;

private:
    engine::Mat4 Matrix() const;

    Island* island_;
    engine::Vec3 position_;
    float yaw_ = 0;
    float scale_ = 1;
};

/// A level face that looks up.
Geometry Patch(const Shapes::Outline& plan, float height, engine::Color color);
Geometry Patch(const engine::Rect& plan, float height, engine::Color color);
/// The faces between two outlines of as many points, looking up and out when both run anticlockwise on the map and
/// `to` lies above or inside `from`.
Geometry Band(const Shapes::Outline& from, float fromHeight, const Shapes::Outline& to, float toHeight,
              engine::Color color);
/// Anticlockwise on the map, with `steps` + 1 points to each corner.
Shapes::Outline RoundedOutline(const engine::Rect& rect, float radius = 0, int steps = 0);
/// The rectangles that cover `whole` but none of the holes.
std::vector<engine::Rect> Without(const engine::Rect& whole, const std::vector<engine::Rect>& holes);
/// Darker below 1, lighter above.
engine::Color Shaded(engine::Color color, float factor);

}  // namespace packer::city
