/*
 * Turns a 64-bit counter into random bits and shapes them into ranges, points and directions, each
 * draw moving the stream on.
 */
#include "engine/core/random.hpp"

namespace engine {

std::uint32_t RandomStream::Bits() {
    // SplitMix64.
    std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>((mixed ^ mixed >> 31) >> 32);
}

// 24 bits fit a float exactly, so the largest result is 1 - 2^-24 and never rounds up to 1.
float RandomStream::Unit() { return static_cast<float>(Bits() >> 8) * 0x1p-24f; }

int RandomStream::Between(int low, int high) {
    if (high <= low) return low;
    const auto width = static_cast<std::uint64_t>(std::int64_t{high} - low);
    // Scales without a division: bits 0x80000000 with `low` 1 and `high` 7 give 1 + 3 = 4.
    return static_cast<int>(low + static_cast<std::int64_t>(Bits() * width >> 32));
}

Vec2 RandomStream::InCircle() {
    const float angle = Between(0.0f, 2 * kPi);
    // The root spreads points evenly by area instead of crowding the centre.
    return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(Unit());
}

Vec3 RandomStream::InSphere() {
    const Vec3 direction = Direction();
    return direction * std::cbrt(Unit());
}

Vec3 RandomStream::Direction() {
    const float height = Between(-1.0f, 1.0f);
    const float angle = Between(0.0f, 2 * kPi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

RandomStream& Random() {
    static RandomStream stream;
    return stream;
}

}  // namespace engine
