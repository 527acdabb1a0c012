/*
 * Turns a text into flat polygons, stroke by stroke. Each letter is looked up in a table of pen
 * paths, and a move of the pen between two points becomes one four-cornered bar. The layout is in
 * grid units, and only the finished line is scaled to the height asked for.
 */
#include "tools/packer/city/lettering.hpp"

#include <map>

#include "engine/core/log.hpp"

using namespace engine;

namespace packer::city {
namespace {

// In units of the letters' grid.
constexpr Vec2 kLetterSize{4, 6};
constexpr float kAdvance = 6;
constexpr float kStroke = 1.25f;

/// Each pair of digits is a point (x, y) of the grid; a space lifts the pen.
const std::map<char, std::string_view> kStrokes{
    {' ', ""},
    {'A', "000516364540 0242"},
    {'B', "000636443342413000 0333"},
    {'C', "461605011040"},
    {'D', "00063645413000"},
    {'E', "46060040 0333"},
    {'F', "460600 0333"},
    {'G', "461605011040 404323"},
    {'H', "0006 4046 0343"},
    {'I', "2026 1030 1636"},
    {'J', "4641301001"},
    {'K', "0006 461340"},
    {'L', "060040"},
    {'M', "0006234640"},
    {'N', "00064046"},
    {'O', "100105163645413010"},
    {'P', "000636454333 0333"},
    {'Q', "100105163645413010 2240"},
    {'R', "00063645443303 2340"},
    {'S', "461605041333424130 3000"},
    {'T', "0646 2026"},
    {'U', "060110304146"},
    {'V', "062046"},
    {'W', "0600234046"},
    {'X', "0046 0640"},
    {'Y', "062346 2023"},
    {'Z', "06460040"},
    {'0', "100105163645413010"},
    {'1', "152620"},
    {'2', "06364544020040"},
    {'3', "064640 0040 1343"},
    {'4', "060242 3036"},
    {'5', "4606033342413000"},
    {'6', "460600404303"},
    {'7', "064610"},
    {'8', "0006464000 0343"},
    {'9', "004046060343"},
};

void AddStroke(Geometry& line, Vec2 from, Vec2 to, Color color) {
    const Vec2 direction = Normalized(to - from);
    // Straight strokes end square; slanted ones stop short, or their corners would stick out.
    const Vec2 along = direction * (direction.x * direction.y == 0 ? kStroke / 2 : kStroke / 5);
    const Vec2 left = Vec2(-direction.y, direction.x) * (kStroke / 2);
    line.AddPolygon({Vec3(from - along - left, 0), Vec3(from - along + left, 0), Vec3(to + along + left, 0),
                     Vec3(to + along - left, 0)},
                    color);
}

}  // namespace

Geometry Lettering(std::string_view text, float height, Color color) {
    Geometry line;
    // Centres the line: "AB" spans 4 + 6 = 10 by 6, so its first letter starts at (-5, -3). The
    // 1.0f makes this a float subtraction; for an empty text an unsigned 0 - 1 would wrap round.
    Vec2 origin = -(kLetterSize + Vec2(kAdvance * (text.size() - 1.0f), 0)) / 2.0f;
    for (const char letter : text) {
        if (!kStrokes.contains(letter)) throw Error("signs have no letter '{}'", letter);
        std::optional<Vec2> pen;
        // A point takes two characters and a space one. The pen is empty after a space, which also
        // keeps the next point from being joined to the last.
        for (std::string_view path = kStrokes.at(letter); !path.empty(); path.remove_prefix(pen ? 2 : 1)) {
            const std::optional<Vec2> from = std::exchange(pen, std::nullopt);
            if (path[0] != ' ') pen = origin + Vec2(path[0] - '0', path[1] - '0');
            if (from && pen) AddStroke(line, *from, *pen, color);
        }
        origin.x += kAdvance;
    }
    // Strokes stick out half their width beyond the grid at top and bottom, so a line is 7.25
    // units tall, not 6.
    return line.Scale(Vec3(height / (kLetterSize.y + kStroke)));
}

}  // namespace packer::city
