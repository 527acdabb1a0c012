/*
 * Works out smoothing, angles, directions, rotations and boxes on top of glm. Templates in the
 * unnamed namespace hold formulas that the public overloads share. `Normalized` turns a vanishing
 * vector into exactly `kZero`, and the functions that build turns compare with `kZero` to catch
 * input without a direction. Angles rest on `Wrap` and `AngleDifference`, turns between directions
 * on `TurnAxis` and `AboutAxis`. No state is kept here: smoothing reads its time step from
 * `Time::Delta` and leaves the velocity with the caller.
 */
#include "engine/core/math.hpp"

#include <algorithm>

#include "engine/core/time.hpp"

namespace engine {
namespace {

constexpr float kVanishing = 1e-5f;
constexpr float kShortestSmoothSeconds = 1e-4f;

template <class V>
V NormalizedVector(V v) {
    const float length = Length(v);
    return length > kVanishing ? v / length : V{};
}

template <class V>
V Limited(V v, float maxLength) {
    // Comparing squares avoids a root for short vectors, and an infinite limit leaves `v`
    // unchanged.
    return LengthSquared(v) > maxLength * maxLength ? Normalized(v) * maxLength : v;
}

float Limited(float value, float limit) { return Clamp(value, -limit, limit); }
using engine::Dot;
// The float versions of `Limited` and `Dot` let `Damped` work on plain numbers. Without the
// using-declaration this `Dot` would hide the vector ones from it.
float Dot(float a, float b) { return a * b; }

template <class V>
V Approached(V current, V target, float maxDistance) {
    const float distance = Distance(current, target);
    // Going from 0 towards 10 by at most 3 scales the way by 0.3. The test for 0 prevents a
    // division by zero when `maxDistance` is negative, which moves away from the target.
    return distance <= maxDistance || distance == 0 ? target : current + (target - current) * (maxDistance / distance);
}

// Solves the critically damped spring exactly for the step instead of adding up small steps. From
// 0 at rest towards 10, with 1 second of smoothing and a step of 0.1, omega is 2, drift -2 and
// decay 0.819, so the value becomes 0.175 and the velocity 3.27.
template <class V>
V Damped(V current, V target, V& velocity, float smoothSeconds, float maxSpeed) {
    const float dt = Time::Delta();
    if (dt <= 0) return current;
    if (smoothSeconds <= kShortestSmoothSeconds) {
        velocity = V{};
        return target;
    }
    const float omega = 2 / smoothSeconds;
    const float decay = std::exp(-omega * dt);
    // Limiting the offset makes the spring pull towards a nearer point, `current - offset`, which
    // holds the speed down on long ways.
    const V offset = Limited(current - target, maxSpeed * smoothSeconds);
    const V drift = (velocity + offset * omega) * dt;
    const V next = current - offset + (offset + drift) * decay;
    velocity = (velocity - drift * omega) * decay;
    // A positive product means that the step went past the target; it then stops there with no
    // velocity left.
    if (Dot(target - current, next - target) <= 0) return next;
    velocity = V{};
    return target;
}

// Near the vertical a cross product with `kUp` would vanish, so `kRight` takes its place.
Vec3 AnyPerpendicular(Vec3 unit) { return Normalized(Cross(unit, std::abs(unit.y) < 0.9f ? kUp : kRight)); }

/// The axis that turns one unit vector towards another; any that serves when they are in line.
Vec3 TurnAxis(Vec3 from, Vec3 to) {
    // The cross product vanishes for opposite directions as well as equal ones, and a half turn
    // still needs an axis.
    const Vec3 axis = Normalized(Cross(from, to));
    return axis == kZero ? AnyPerpendicular(from) : axis;
}

}  // namespace

int ToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // NaN would slip through both comparisons of `Clamp`, and casting it is undefined. 3e9 gives
    // 2147483647.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp(value, Limits::min(), Limits::max()));
}

bool NearlyEqual(float a, float b) {
    // The tolerance is relative, so near zero almost nothing passes: 0 and 1e-10 are not nearly
    // equal.
    return std::abs(a - b) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), kSmallestFloat * 8);
}

bool NearlyEqual(Vec3 a, Vec3 b) { return Distance(a, b) < kVanishing; }

// The result is not wrapped: halfway from 350 to 10 is 360.
float LerpAngle(float from, float to, float t) { return from + AngleDifference(from, to) * Clamp01(t); }

float Fraction(float from, float to, float value) { return from == to ? 0 : Clamp01((value - from) / (to - from)); }

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return Lerp(from, to, t * t * (3 - 2 * t));
}

float Approach(float current, float target, float maxChange) {
    return std::abs(target - current) <= maxChange ? target : current + Sign(target - current) * maxChange;
}

float ApproachAngle(float current, float target, float maxChange) {
    const float difference = AngleDifference(current, target);
    return std::abs(difference) <= maxChange ? target : current + Sign(difference) * maxChange;
}

float Wrap(float value, float length) {
    if (length <= 0) return 0;
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can turn a tiny negative value into `length` itself; giving 0 keeps the result
    // below `length`.
    return wrapped < 0 || wrapped >= length ? 0 : wrapped;
}

// With length 5, 7 wraps to 7 within 10, lies 2 from the middle and gives 3.
float Bounce(float value, float length) { return length - std::abs(Wrap(value, 2 * length) - length); }

float AngleDifference(float from, float to) {
    const float difference = Wrap(to - from, 360);
    // From 10 to 350 the wrapped difference is 340, which becomes -20. A half turn stays +180.
    return difference > 180 ? difference - 360 : difference;
}

float SmoothDamp(float current, float target, float& velocity, float smoothSeconds, float maxSpeed) {
    return Damped(current, target, velocity, smoothSeconds, maxSpeed);
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothSeconds, float maxSpeed) {
    // Moves the target to the near side of `current`: from 350 to 10 it becomes 370, and the
    // result may leave 0..360.
    return Damped(current, current + AngleDifference(current, target), velocity, smoothSeconds, maxSpeed);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothSeconds, float maxSpeed) {
    return Damped(current, target, velocity, smoothSeconds, maxSpeed);
}

bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool IsFinite(Quat q) { return IsFinite(Vec3{q.x, q.y, q.z}) && std::isfinite(q.w); }

Vec2 Normalized(Vec2 v) { return NormalizedVector(v); }
Vec3 Normalized(Vec3 v) { return NormalizedVector(v); }
Vec2 LimitLength(Vec2 v, float maxLength) { return Limited(v, maxLength); }
Vec3 LimitLength(Vec3 v, float maxLength) { return Limited(v, maxLength); }
Vec2 Lerp(Vec2 from, Vec2 to, float t) { return t >= 1 ? to : from + (to - from) * Clamp01(t); }
Vec3 Lerp(Vec3 from, Vec3 to, float t) { return t >= 1 ? to : from + (to - from) * Clamp01(t); }
Vec2 Approach(Vec2 current, Vec2 target, float maxDistance) { return Approached(current, target, maxDistance); }
Vec3 Approach(Vec3 current, Vec3 target, float maxDistance) { return Approached(current, target, maxDistance); }

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    const Vec3 start = Normalized(from);
    const Vec3 end = Normalized(to);
    if (t <= 0 || t >= 1 || start == kZero || end == kZero) return Lerp(from, to, t);
    // Halfway from a right vector of length 1 to an up vector of length 3 lies a 45 degree turn
    // with length 2.
    return AboutAxis(TurnAxis(start, end), Angle(start, end) * t) * start * Lerp(Length(from), Length(to), t);
}

Vec3 TurnTowards(Vec3 current, Vec3 target, float maxDegrees) {
    const Vec3 start = Normalized(current);
    const Vec3 end = Normalized(target);
    if (start == kZero || end == kZero) return current;
    if (Angle(start, end) <= maxDegrees) return end * Length(current);
    return AboutAxis(TurnAxis(start, end), maxDegrees) * current;
}

Vec3 Along(Vec3 v, Vec3 direction) {
    const Vec3 unit = Normalized(direction);
    return unit * Dot(v, unit);
}

// A vanishing normal removes nothing, as `Along` is then zero.
Vec3 Across(Vec3 v, Vec3 normal) { return v - Along(v, normal); }
Vec3 Reflect(Vec3 v, Vec3 unitNormal) { return v - unitNormal * (2 * Dot(v, unitNormal)); }

float Angle(Vec2 a, Vec2 b) { return Angle(Vec3(a, 0), Vec3(b, 0)); }

float Angle(Vec3 a, Vec3 b) {
    if (LengthSquared(a) * LengthSquared(b) < 1e-30f) return 0;
    // Unlike an arc cosine, this stays accurate near 0 and 180 and needs no unit vectors.
    return Degrees(std::atan2(Length(Cross(a, b)), Dot(a, b)));
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) { return Angle(from, to) * Sign(Dot(axis, Cross(from, to))); }

Quat FromEuler(Vec3 degrees) {
    return glm::angleAxis(Radians(degrees.y), kUp) * glm::angleAxis(Radians(degrees.x), kRight) *
           glm::angleAxis(Radians(degrees.z), kForward);
}

Vec3 ToEuler(Quat rotation) {
    // The columns are the turned right, up and forward axes; `level` is the horizontal length of
    // forward.
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const double level = std::hypot(axes[2].x, axes[2].z);
    const double pitch = std::atan2(-axes[2].y, level);
    // Looking straight up or down, yaw and roll turn about the same axis, and all of it is called yaw.
    const bool upright = level < 1e-6;
    const double yaw = upright ? std::atan2(-axes[0].z, axes[0].x) : std::atan2(axes[2].x, axes[2].z);
    const double roll = upright ? 0 : std::atan2(axes[0].y, axes[1].y);
    const auto readable = [](double radians) {
        // Rounding noise just below zero would otherwise read as 360.
        const auto degrees = static_cast<float>(radians * 180 / std::numbers::pi);
        return std::abs(degrees) < 1e-4f ? 0 : Wrap(degrees, 360);
    };
    return {readable(pitch), readable(yaw), readable(roll)};
}

Quat AboutAxis(Vec3 axis, float degrees) {
    const Vec3 unit = Normalized(axis);
    return unit == kZero ? kNoRotation : glm::angleAxis(Radians(degrees), unit);
}

Quat Facing(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == kZero) return kNoRotation;
    const Vec3 x = Normalized(Cross(Normalized(up), z));
    // `up` is in line with `forward` or vanishes, so it cannot settle the roll.
    if (x == kZero) return TurnBetween(kForward, z);
    return Normalized(glm::quat_cast(glm::mat3(x, Cross(z, x), z)));
}

Quat TurnBetween(Vec3 from, Vec3 to) {
    const Vec3 start = Normalized(from);
    const Vec3 end = Normalized(to);
    if (start == kZero || end == kZero) return kNoRotation;
    return AboutAxis(TurnAxis(start, end), Angle(start, end));
}

Quat Normalized(Quat rotation) { return glm::normalize(rotation); }

Quat Lerp(Quat from, Quat to, float t) {
    if (t >= 1) return to;
    if (t <= 0) return from;
    // A rotation and its negative are the same turn; the sign picks the nearer one.
    return Normalized(from * (1 - t) + to * (t * Sign(glm::dot(from, to))));
}

Quat Slerp(Quat from, Quat to, float t) {
    if (t >= 1) return to;
    if (t <= 0) return from;
    return Normalized(glm::slerp(from, to, t));
}

Quat TurnTowards(Quat current, Quat target, float maxDegrees) {
    const float angle = Angle(current, target);
    // At 90 degrees apart a limit of 30 gives a third of the way. A limit above the angle ends on
    // `target`, a negative one stays at `current`.
    return angle == 0 ? target : Slerp(current, target, maxDegrees / angle);
}

float Angle(Quat a, Quat b) {
    const float alignment = std::abs(glm::dot(a, b));
    // Angles below about 0.16 degrees count as 0, which also keeps rounding above 1 away from
    // `acos`.
    return alignment > 1 - 1e-6f ? 0 : Degrees(2 * std::acos(alignment));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

bool Bounds::Overlaps(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
}

void Bounds::Include(Vec3 point) { Include(Bounds{point, point}); }

void Bounds::Include(const Bounds& other) {
    // The infinite bounds of an empty box give way to any point, so the first one needs no special
    // case.
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // The centre of an empty box would be infinity minus infinity, which is NaN.
    if (Empty()) return {};
    const Vec3 size = Size();
    // The new box encloses the turned one: a unit cube turned 45 degrees about y becomes 1.41 wide
    // in x and z.
    return Around(
        Vec3(matrix * Vec4(Center(), 1)),
        glm::abs(Vec3(matrix[0])) * size.x + glm::abs(Vec3(matrix[1])) * size.y + glm::abs(Vec3(matrix[2])) * size.z);
}

}  // namespace engine
