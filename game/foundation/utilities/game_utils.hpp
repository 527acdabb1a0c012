#pragma once

#include "engine/engine.hpp"

namespace engine {
class Collider;
}

namespace ExtensionMethods {

/// Detaches every child at once and destroys it at the end of the frame.
void DestroyChildrens(engine::Object& parent);

}  // namespace ExtensionMethods

namespace GameUtils {

/// Copies the local poses of a tree onto one whose objects have the same names.
void CopyTransforms(const engine::Object& source, engine::Object& subject);
/// Ignores height.
bool PointInColliderBounds2D(const engine::Collider& collider, engine::Vec3 position);
bool IsObjectOnNavMesh(engine::Vec3 position, engine::Vec3 size);

}  // namespace GameUtils

/// Plane geometry; points on a border count as inside.
namespace FastMath {

bool PointInRect(engine::Vec2 point, const engine::Rect& rect);
inline engine::Vec3 SetVectorLength(engine::Vec3 vector, float length) { return engine::Normalized(vector) * length; }
/// Where two segments cross; parallel ones never do.
std::optional<engine::Vec2> Intersects(engine::Vec2 a1, engine::Vec2 a2, engine::Vec2 b1, engine::Vec2 b2);
/// Where a segment crosses the right, left, top or bottom edge, tried in that order; zero when it crosses none.
engine::Vec2 LineIntersectionRect(engine::Vec2 start, engine::Vec2 end, const engine::Rect& rect);

}  // namespace FastMath

namespace ScreenUtils {

inline constexpr int EthalonWidth = 1920;
inline constexpr int EthalonHeight = 1080;

float ScaleRatio();
/// Pixels per density-independent pixel; 1 when the density is unknown.
float DpxRatio();

}  // namespace ScreenUtils

/// Tells the physics steps of one frame from those of the next.
class OneFrameFixedUpdate {
public:
    bool IsSameFrame();
    /// Also counts the step.
    bool IsSameFrameCountFrame();
    int FixedCounts() const { return _fixedCounts; }

private:
    std::int64_t _prevFrame = 0;
    int _fixedCounts = 1;
};
