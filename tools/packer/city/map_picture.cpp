/*
 * Rasterises the island's meshes into one square picture seen from above. Triangles are projected
 * to pixels, and a height kept for each pixel decides which surface shows, as a depth buffer does.
 * Shadows are worked out from those heights, so they must come after the last triangle.
 */
#include "tools/packer/city/outputs.hpp"

using namespace engine;

namespace packer::city {
namespace {

constexpr int kPixels = 2048;
/// Pixels that a shadow reaches to the south-east, and the metres of height that cast one.
constexpr int kShadowPixels = 3;
constexpr float kShadowHeight = 1.5f;
constexpr float kShadowShade = 0.72f;

/// Draws triangles as seen from straight above.
class TopView {
public:
    explicit TopView(float halfSize) : halfSize_(halfSize) {}

    void Draw(const Geometry& geometry, float lift = 0) {
        for (std::size_t first = 0; first < geometry.vertices.size(); first += 3) {
            if (geometry.vertices[first].normal.y > 0) Fill(std::span(geometry.vertices).subspan(first, 3), lift);
        }
    }

    Image WithShadows() {
        for (int row = kShadowPixels; row < kPixels; ++row) {
            for (int x = kShadowPixels; x < kPixels; ++x) {
                // One look at the pixel three to the north-west decides, so a shadow reaches three
                // pixels whatever the height that casts it. Only colours change here, not heights,
                // so no pixel's shade affects another's.
                const bool shaded = Height(x - kShadowPixels, row - kShadowPixels) > Height(x, row) + kShadowHeight;
                if (shaded) image_.At(x, row) = Shaded(image_.At(x, row).ToColor(), kShadowShade);
            }
        }
        return image_;
    }

private:
    float& Height(int x, int row) { return heights_[row * kPixels + x]; }
    // Whole numbers are the middles of pixels: the west edge falls at -0.5, the centre at 1023.5
    // and the east edge at 2047.5. z is negated because rows count downwards from the north.
    Vec2 PixelOf(Vec3 point) const { return (Vec2(point.x, -point.z) / halfSize_ + 1.0f) * (kPixels / 2.0f) - 0.5f; }

    void Fill(std::span<const Vertex> corners, float lift) {
        const auto twiceArea = [](Vec2 a, Vec2 b, Vec2 c) {
            return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        };
        const Vec2 a = PixelOf(corners[0].position), b = PixelOf(corners[1].position), c = PixelOf(corners[2].position);
        // The sign follows the winding and cancels out in the weights. A triangle seen edge-on has
        // no area and would divide by 0.
        const float whole = twiceArea(a, b, c);
        if (whole == 0) return;
        const glm::ivec2 low = glm::max(glm::ceil(glm::min(a, glm::min(b, c))), 0.0f);
        const glm::ivec2 high = glm::min(glm::floor(glm::max(a, glm::max(b, c))), kPixels - 1.0f);
        // Slopes that face the north-west are lighter.
        const float light = 1 + 0.2f * (corners[0].normal.z - corners[0].normal.x);
        for (int row = low.y; row <= high.y; ++row) {
            for (int x = low.x; x <= high.x; ++x) {
                const Vec2 pixel(x, row);
                const Vec3 weights =
                    Vec3(twiceArea(pixel, b, c), twiceArea(a, pixel, c), twiceArea(a, b, pixel)) / whole;
                if (std::min({weights.x, weights.y, weights.z}) < -1e-5f) continue;
                const float height =
                    lift + Dot(weights, {corners[0].position.y, corners[1].position.y, corners[2].position.y});
                // At equal heights the later triangle wins, so the order of drawing in MapPicture
                // counts.
                if (height < Height(x, row)) continue;
                Height(x, row) = height;
                const Color firstTwo =
                    Lerp(corners[0].color, corners[1].color, Fraction(0, weights.x + weights.y, weights.y));
                image_.At(x, row) = Shaded(Lerp(firstTwo, corners[2].color, weights.z), light).WithAlpha(1);
            }
        }
    }

    float halfSize_;
    Image image_{kPixels, kPixels};
    std::vector<float> heights_ = std::vector<float>(kPixels * kPixels, -kInfinity);
};

}  // namespace

Image MapPicture(const Island& island) {
    // Rounds up to whole sectors: a limit of 1000 with sectors of 300 gives 1200.
    TopView view(std::ceil(island.plan.limit / island.plan.sectorSize) * island.plan.sectorSize);
    view.Draw(island.water, island.plan.sea.level);
    for (const auto& [cell, ground] : island.ground) view.Draw(ground.far);
    for (const auto& [cell, sector] : island.sectors) {
        for (const auto& [finish, geometry] : sector.near) view.Draw(geometry);
    }
    return view.WithShadows();
}

}  // namespace packer::city
