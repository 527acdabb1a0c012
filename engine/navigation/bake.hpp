#pragma once

#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

/// An upright box, turned about the vertical, inside which nobody walks.
struct WalkBlock {
    bool operator==(const WalkBlock&) const = default;

    Vec3 center;
    Vec3 size;
    float yaw = 0;
};

/// The size of whoever walks, in metres, and the grain of the mesh.
struct WalkSettings {
    float cellSize = 0.4f;
    float cellHeight = 0.1f;
    float walkerRadius = 0.4f;
    float walkerHeight = 2;
    float stepHeight = 0.5f;
    float steepestDegrees = 45;
};

/// The geometry that a walk map is baked from. Touches no run state, so any thread may use it.
class WalkMapBaker {
public:
    explicit WalkMapBaker(const WalkSettings& settings = {}) : settings_(settings) {}

    /// The index of a named area, added when new. Area 0 is "Walkable". A metre of it weighs `cost` in a search.
    int Area(const std::string& name, float cost = 1);
    /// Either winding will do. A steep triangle is a wall.
    void AddTriangle(Vec3 a, Vec3 b, Vec3 c, int area = 0);
    void AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, int area = 0);
    /// A solid box: its top can be walked on, the ground inside it cannot.
    void AddBox(const WalkBlock& box);

    /// The bytes of a ".walk" file. Throws when the geometry is too intricate for a tile.
    std::string Bake() const;

private:
    friend class TileBaker;

    struct Triangle {
        Vec3 corners[3];
        int area = 0;
    };

    WalkSettings settings_;
    std::vector<std::string> areaNames_{"Walkable"};
    std::vector<float> areaCosts_{1};
    std::vector<Triangle> triangles_;
    std::vector<WalkBlock> solids_;
};

}  // namespace engine
