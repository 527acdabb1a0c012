#pragma once

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <limits>
#include <numbers>
#include <type_traits>

/// Space is left-handed: x right, y up, z forward. Angles are degrees unless a name says radians.
/// Vectors start as zero and rotations as no rotation.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr float kSmallestFloat = std::numeric_limits<float>::denorm_min();

inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kLeft{-1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kDown{0, -1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Vec3 kBack{0, 0, -1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

// Numbers

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }

/// With reversed bounds, a value below `low` gives `low` and any other gives `high`.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }

/// +1 for zero.
constexpr float Sign(float value) { return value >= 0 ? 1.0f : -1.0f; }

/// Halves go to the even neighbour.
inline float Round(float value) { return std::nearbyint(value); }
/// Drops the fraction; saturates instead of overflowing and gives 0 for NaN.
int ToInt(double value);
inline int RoundToInt(float value) { return ToInt(Round(value)); }
inline int FloorToInt(float value) { return ToInt(std::floor(value)); }
inline int CeilToInt(float value) { return ToInt(std::ceil(value)); }

bool NearlyEqual(float a, float b);
/// Within 0.00001 of each other.
bool NearlyEqual(Vec3 a, Vec3 b);

/// Every `Lerp` and `Slerp` clamps its factor and ends exactly on `to`.
constexpr float Lerp(float from, float to, float t) { return t >= 1 ? to : from + (to - from) * Clamp01(t); }
float LerpAngle(float from, float to, float t);
/// Where `value` lies between the two, 0..1.
float Fraction(float from, float to, float value);
float SmoothStep(float from, float to, float t);
float Approach(float current, float target, float maxChange);
float ApproachAngle(float current, float target, float maxChange);
/// `value` wrapped into 0..length.
float Wrap(float value, float length);
/// `value` folded back and forth between 0 and `length`.
float Bounce(float value, float length);
/// The shorter way from one angle to another, -180..180.
float AngleDifference(float from, float to);

/// Critically damped smoothing over the current time step; the caller keeps `velocity` between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothSeconds, float maxSpeed = kInfinity);
float SmoothDampAngle(float current, float target, float& velocity, float smoothSeconds, float maxSpeed = kInfinity);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothSeconds, float maxSpeed = kInfinity);

// Vectors

inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }
inline float LengthSquared(Vec2 v) { return Dot(v, v); }
inline float LengthSquared(Vec3 v) { return Dot(v, v); }
inline float Length(Vec2 v) { return std::sqrt(Dot(v, v)); }
inline float Length(Vec3 v) { return std::sqrt(Dot(v, v)); }
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }
inline float Distance(Vec3 a, Vec3 b) { return Length(a - b); }
/// `v` without its height.
inline Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }
inline Vec3 WithY(Vec3 v, float y) { return {v.x, y, v.z}; }
bool IsFinite(Vec3 v);
bool IsFinite(Quat q);

/// Zero for a vanishing vector.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
Vec2 LimitLength(Vec2 v, float maxLength);
Vec3 LimitLength(Vec3 v, float maxLength);
Vec2 Lerp(Vec2 from, Vec2 to, float t);
Vec3 Lerp(Vec3 from, Vec3 to, float t);
/// Turns the direction evenly and blends the length.
Vec3 Slerp(Vec3 from, Vec3 to, float t);
Vec2 Approach(Vec2 current, Vec2 target, float maxDistance);
Vec3 Approach(Vec3 current, Vec3 target, float maxDistance);
/// Turns `current` towards the direction of `target`, keeping its length.
Vec3 TurnTowards(Vec3 current, Vec3 target, float maxDegrees);
/// The part of `v` along `direction`.
Vec3 Along(Vec3 v, Vec3 direction);
/// The part of `v` in the plane with this normal.
Vec3 Across(Vec3 v, Vec3 normal);
Vec3 Reflect(Vec3 v, Vec3 unitNormal);
/// 0..180; 0 when either vector vanishes.
float Angle(Vec2 a, Vec2 b);
float Angle(Vec3 a, Vec3 b);
/// -180..180, positive when turning about `axis` leads from `from` to `to`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

// Rotations

/// Roll (z), then pitch (x), then yaw (y). Positive pitch looks down.
Quat FromEuler(Vec3 degrees);
inline Quat FromEuler(float pitch, float yaw, float roll) { return FromEuler({pitch, yaw, roll}); }
/// Each angle in 0..360.
Vec3 ToEuler(Quat rotation);
Quat AboutAxis(Vec3 axis, float degrees);
/// The rotation whose forward is `forward`; no rotation for a zero vector.
Quat Facing(Vec3 forward, Vec3 up = kUp);
/// The shortest turn that takes one direction to another.
Quat TurnBetween(Vec3 from, Vec3 to);
inline Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }
Quat Normalized(Quat rotation);
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);
Quat TurnTowards(Quat current, Quat target, float maxDegrees);
float Angle(Quat a, Quat b);

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

// Shapes

/// A half-line with a unit direction.
struct Ray {
    Ray() = default;
    Ray(Vec3 from, Vec3 along) : origin(from), direction(Normalized(along)) {}

    Vec3 At(float distance) const { return origin + direction * distance; }

    Vec3 origin;
    Vec3 direction = kForward;
};

/// An axis-aligned box, empty until something is included.
struct Bounds {
    static Bounds Around(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    bool Empty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    Vec3 Nearest(Vec3 point) const { return glm::min(glm::max(point, min), max); }
    bool Contains(Vec3 point) const { return !Empty() && Nearest(point) == point; }
    bool Overlaps(const Bounds& other) const;
    void Include(Vec3 point);
    void Include(const Bounds& other);
    Bounds Transformed(const Mat4& matrix) const;

    Vec3 min{kInfinity};
    Vec3 max{-kInfinity};
};

/// A rectangle given by its bottom left corner.
struct Rect {
    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return Min() + Size() * 0.5f; }
    bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    bool operator==(const Rect&) const = default;

    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

}  // namespace engine
