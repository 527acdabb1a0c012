/*
 * Paints sprites from recipes and writes each as a PNG with a small file of measures. Every layer
 * becomes a function that tells how much of a point it covers, taken from the distance to a
 * shape's edge or from an icon's alpha. SpritePainter evaluates it at the centre of each pixel and
 * blends the layer's colour over what the earlier layers left. Icons come from packed font files,
 * so the stage has to run in a later round than the one that makes those.
 */
#include "engine/ui/text/fonts.hpp"
#include "tools/packer/stage.hpp"

using namespace engine;

namespace packer {
namespace {

/// Enough for a screen twice as fine as the canvas, with some to spare.
constexpr float kPixelsPerUnit = 3;
constexpr float kLargestPixels = 1024;
// Add refuses any key that is not listed here, so a new one must be entered as well as read.
constexpr std::string_view kLayerKeys[] = {"rect", "radius", "circle", "polygon", "line", "icon", "at",
                                           "size", "color",  "bottom", "stroke",  "soft", "erase"};

/// The distance in units from a point to a shape's edge, negative inside.
using Shape = std::function<float(Vec2)>;

float Number(const Json& json, std::string_view key, float otherwise = 0) {
    return json.Find(key) ? json.At(key).AsFloat() : otherwise;
}

std::vector<float> Numbers(const Json& json, std::size_t count) {
    std::vector<float> numbers;
    for (const Json& number : json.AsArray()) numbers.push_back(number.AsFloat());
    // Callers index the result without looking, so the count must be right.
    if (numbers.size() != count) throw Error("expected {} numbers", count);
    return numbers;
}

Vec2 Pair(const Json& json) {
    // A single number stands for both: 24 reads as (24, 24).
    return json.IsNumber() ? Vec2(json.AsFloat()) : Vec2(Numbers(json, 2)[0], Numbers(json, 2)[1]);
}

Shape RoundedRectangle(Vec2 middle, Vec2 size, float radius) {
    return [=](Vec2 point) {
        // How far the point lies beyond a core that is smaller by `radius` on each side. For size
        // 20 by 20 and radius 4, a point 10 right of the middle gives (4, -6), so the distance is
        // 4 + 0 - 4 = 0, on the edge. The middle gives (-6, -6) and so 0 - 6 - 4 = -10.
        const Vec2 beyond = glm::abs(point - middle) - size / 2.0f + radius;
        return Length(glm::max(beyond, Vec2(0))) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
    };
}

/// A polygon or an open line, grown by `radius`.
Shape Path(const Json& json, bool closed, float radius) {
    std::vector<Vec2> points;
    for (const Json& point : json.AsArray()) points.push_back(Pair(point));
    if (points.size() < 2) throw Error("expected at least two points");
    // Repeating the first point adds the closing edge: a triangle has 4 points here and 3 edges.
    if (closed) points.push_back(points.front());
    return [=](Vec2 point) {
        float nearest = kInfinity;
        bool inside = false;
        for (std::size_t index = 1; index < points.size(); ++index) {
            const Vec2& from = points[index - 1];
            const Vec2 edge = points[index] - from;
            // Where along the edge the point's foot lies. For an edge from (0, 0) to (4, 0) and
            // the point (1, 3) that is 4 / 16 = 0.25, so the nearest spot is (1, 0), at a distance
            // of 3.
            const float along = Fraction(0, LengthSquared(edge), Dot(point - from, edge));
            nearest = std::min(nearest, Distance(point, from + edge * along));
            // Counts the edges crossed on the way to the right; an odd number means inside.
            // Comparing both ends in the same way counts a shared corner once and leaves out level
            // edges, for which the division by edge.y would fail.
            const bool spans = (from.y > point.y) != (points[index].y > point.y);
            if (closed && spans && point.x < from.x + edge.x * (point.y - from.y) / edge.y) inside = !inside;
        }
        // The radius pushes the edge outwards: an open line with radius 2 is 4 units wide. With
        // radius 0 it has no inside, so it is at most half covered.
        return (inside ? -nearest : nearest) - radius;
    };
}

/// Paints the layers of a recipe, one over the other. Units run from the top left corner.
class SpritePainter {
public:
    // The longer side is capped at `kLargestPixels`: 100 by 40 units get density 3 and 300 by 120
    // pixels, but 512 by 256 get density 2 and 1024 by 512.
    SpritePainter(Job& job, Vec2 size)
        : job_(job),
          size_(size),
          density_(std::min(kPixelsPerUnit, kLargestPixels / std::max(size.x, size.y))),
          image_(CeilToInt(size.x * density_), CeilToInt(size.y * density_)) {}

    void Add(const Json& layer) {
        for (const auto& [key, value] : layer.AsObject()) {
            if (std::ranges::find(kLayerKeys, key) == std::end(kLayerKeys)) throw Error("unknown key \"{}\"", key);
        }
        // Built once per layer, so that an icon is read and drawn once and not for each pixel.
        const std::function<float(Vec2)> coverage = layer.Find("icon") ? IconCoverage(layer) : ShapeCoverage(layer);
        const Color top = layer.Find("color") ? job_.ReadColor(layer.At("color")) : kWhite;
        const Color bottom = layer.Find("bottom") ? job_.ReadColor(layer.At("bottom")) : top;
        const bool erase = layer.Find("erase") && layer.At("erase").AsBool();
        for (int row = 0; row < image_.Height(); ++row) {
            for (int x = 0; x < image_.Width(); ++x) {
                const Vec2 point = (Vec2(x, row) + 0.5f) / density_;
                // The gradient runs over the whole sprite's height, not the layer's own.
                const Color color = Lerp(top, bottom, point.y / size_.y);
                // When erasing, the colour's alpha still counts: it sets how much is taken away.
                Blend(image_.At(x, row), color.WithAlpha(color.a * coverage(point)), erase);
            }
        }
    }

    const Image& Result() const { return image_; }

private:
    /// A transparent pixel takes the colour too, so that filtering leaves no dark fringe.
    static void Blend(Pixel& pixel, Color color, bool erase) {
        const Color below = pixel.ToColor();
        const float showing = below.a * (1 - color.a);
        const float alpha = color.a + showing;
        // Erasing lowers the alpha only. Otherwise, half over half gives 0.5 + 0.25 = 0.75, of
        // which the new colour makes up 0.5 / 0.75, or two thirds. The check for 0 avoids a
        // division by zero where both are transparent.
        pixel = erase ? below.WithAlpha(showing) : Lerp(below, color, alpha > 0 ? color.a / alpha : 1).WithAlpha(alpha);
    }

    // The first key found decides, in the order polygon, line, circle, rect; with none of them the
    // layer fills the sprite. `radius` grows polygons and lines, rounds the corners of rectangles
    // and means nothing to circles.
    Shape ReadShape(const Json& layer) const {
        const float radius = Number(layer, "radius");
        if (const Json* polygon = layer.Find("polygon")) return Path(*polygon, true, radius);
        if (const Json* line = layer.Find("line")) return Path(*line, false, radius);
        if (const Json* circle = layer.Find("circle")) {
            const std::vector<float> n = Numbers(*circle, 3);
            return RoundedRectangle({n[0], n[1]}, Vec2(2 * n[2]), n[2]);
        }
        const std::vector<float> n =
            layer.Find("rect") ? Numbers(layer.At("rect"), 4) : std::vector{0.0f, 0.0f, size_.x, size_.y};
        // A rectangle is given by corner and size. A radius above half the shorter side would make
        // its core negative, so it is cut to that.
        return RoundedRectangle({n[0] + n[2] / 2, n[1] + n[3] / 2}, {n[2], n[3]},
                                std::min({radius, n[2] / 2, n[3] / 2}));
    }

    std::function<float(Vec2)> ShapeCoverage(const Json& layer) const {
        // The edge fades over at least one pixel, a third of a unit at density 3, which keeps it
        // smooth.
        const float fade = std::max(Number(layer, "soft"), 1 / density_);
        return [shape = ReadShape(layer), stroke = Number(layer, "stroke"), fade](Vec2 point) {
            // The stroke lies inside the edge. With stroke 2, distances of 0 and -2 both become 0,
            // -1 becomes -1, and -3 becomes 1, which is outside again.
            const float distance = stroke > 0 ? std::abs(shape(point) + stroke / 2) - stroke / 2 : shape(point);
            return SmoothStep(0, 1, 0.5f - distance / fade);
        };
    }

    std::function<float(Vec2)> IconCoverage(const Json& layer) const {
        const float side = Number(layer, "size", std::min(size_.x, size_.y));
        const Vec2 corner = (layer.Find("at") ? Pair(layer.At("at")) : size_ / 2.0f) - side / 2;
        const Json names = Json::Parse(job_.ReadPacked("fonts/icons.names"));
        const auto code = static_cast<char32_t>(names.At(layer.At("icon").AsString()).AsInteger());
        // Drawn at the sprite's own density, so one icon pixel matches one sprite pixel in size.
        const Image icon = Fonts::Icon(job_.ReadPacked("fonts/icons.font"), code, RoundToInt(side * density_));
        return [icon, corner, density = density_](Vec2 point) {
            // Rounding down keeps points just left of or above the icon at -1; a plain cast would
            // move them to 0, into the icon.
            const glm::ivec2 at(glm::floor((point - corner) * density));
            const bool inside = at.x >= 0 && at.y >= 0 && at.x < icon.Width() && at.y < icon.Height();
            return inside ? icon.At(at.x, at.y).ToColor().a : 0;
        };
    }

    Job& job_;
    Vec2 size_;
    float density_;
    Image image_;
};

void PackSprite(Job& job) {
    const Json recipe = job.SourceJson();
    const Vec2 size = Pair(recipe.At("size"));
    // The density is a division by the longer side, and the gradient one by the height.
    if (size.x <= 0 || size.y <= 0) throw Error("size: must be above 0");
    SpritePainter painter(job, size);
    int index = 0;
    for (const Json& layer : recipe.At("layers").AsArray()) {
        Within(fmt::format("layers[{}]", index++), [&] { painter.Add(layer); });
    }
    job.Write(job.Name() + ".png", painter.Result().EncodePng());
    // `rim` plays no part in the painting and is only passed on. Doubled braces print as single
    // ones: size 24 by 16 with rim 2 gives {"size": [24, 16], "rim": 2}.
    job.Write(job.Name() + ".measures",
              fmt::format(R"({{"size": [{}, {}], "rim": {}}})", size.x, size.y, Number(recipe, "rim")));
}

// The contents of the files under `code` go into each sprite's hash, so a change to either remakes
// the sprites. Code that decides how they look must be listed there.
const StageRegistration kSprites({.suffix = ".sprite.json",
                                  .code = {"tools/packer/interface/sprite_stage.cpp", "engine/ui/text/fonts.cpp"},
                                  .build = PackSprite,
                                  .round = 1});

}  // namespace
}  // namespace packer
