/*
 * Paints a picture from a JSON recipe and registers that as the stage for ".texture.json" sources.
 * PaintTexture reads the size and hands the listed layers to ReadLayers, which builds one Layer
 * from each entry. A Layer reads its settings in its constructor, so Apply needs just the colour
 * so far and the pixel. Each pixel starts clear and passes through the layers in their listed
 * order, later ones covering or erasing what lies below.
 */
#include "tools/packer/textures/texture_recipe.hpp"

#include "tools/packer/textures/figures.hpp"

using namespace engine;

namespace packer {
namespace {

constexpr int kLargestSide = 4096;

Color Ramp(const std::vector<Color>& colors, float position) {
    // Three colours at position 0.75 give 1.5, so index 1 and a blend halfway from the second to
    // the third. At position 1 the index is already the last, and the min below keeps the next one
    // inside the list. ReadPaint throws for an empty list, which would break this.
    const float scaled = Clamp01(position) * static_cast<float>(colors.size() - 1);
    const auto index = static_cast<std::size_t>(scaled);
    return Lerp(colors[index], colors[std::min(index + 1, colors.size() - 1)], scaled - static_cast<float>(index));
}

/// Where nothing shows, the colour is still the layer's: smooth sampling then leaves no dark fringe round a figure.
Color Over(Color below, Color above) {
    const float alpha = above.a + below.a * (1 - above.a);
    return alpha > 0 ? Lerp(below, above, above.a / alpha).WithAlpha(alpha) : above;
}

/// A figure and its paint, once in each cell of a grid.
class Layer {
public:
    Layer(Entry& entry, Vec2 size) : size_(size), figure_(ReadFigure(entry)) {
        // Comes first, because the centre here and the gradient and radius defaults in ReadPaint
        // are worked out from the cell. A 64 by 64 picture with a grid of 4 by 2 has cells of 16
        // by 32 pixels.
        cell_ = size / entry.Get("grid", Vec2(1));
        stagger_ = entry.Get("stagger", 0.0f);
        center_ = entry.Get("at", cell_ / 2.0f);
        turnRadians_ = Radians(entry.Get("turn", 0.0f));
        outline_ = entry.Get("outline", 0.0f);
        softness_ = std::max(1.0f, entry.Get("soft", 0.0f));
        erases_ = entry.Get("erase", false);
        ReadPaint(entry);
    }

    /// `pixel` is measured from the top left corner.
    Color Apply(Color below, Vec2 pixel) const {
        // With a stagger of 0.5, row 1 of the cells shifts by half a cell and row 2 by a whole
        // one. The noise sees the shifted pixel too.
        pixel.x += std::floor(pixel.y / cell_.y) * stagger_ * cell_.x;
        const Vec2 local = glm::mod(pixel, cell_) - center_;
        const float cosine = std::cos(turnRadians_), sine = std::sin(turnRadians_);
        float distance = figure_({local.x * cosine + local.y * sine, local.y * cosine - local.x * sine});
        // An outline is a band inside the edge. With a width of 4, distances 0 and -4 both become
        // 0, -2 stays -2, and -10 becomes 6, which is outside.
        if (outline_ > 0) distance = std::abs(distance + outline_ / 2) - outline_ / 2;

        const Color paint = Ramp(colors_, rampPosition_(pixel, local));
        // The edge fades over softness_ pixels, centred on distance 0: with 4, the clamped value
        // is 1 at -2, 0.5 at 0 and 0 at 2.
        const float opacity = paint.a * SmoothStep(0, 1, Clamp01(0.5f - distance / softness_));
        return erases_ ? below.WithAlpha(below.a * (1 - opacity)) : Over(below, paint.WithAlpha(opacity));
    }

private:
    void ReadPaint(Entry& entry) {
        if (entry.Has("gradient")) {
            colors_ = entry.Get<std::vector<Color>>("gradient");
            const Vec2 from = entry.Get("from", Vec2(0, -cell_.y / 2));
            const Vec2 along = entry.Get("to", Vec2(0, cell_.y / 2)) - from;
            if (along == Vec2()) throw Error("a gradient's \"from\" and \"to\" must differ");
            rampPosition_ = [from, along](Vec2, Vec2 local) { return Dot(local - from, along) / LengthSquared(along); };
        } else if (entry.Has("radial")) {
            colors_ = entry.Get<std::vector<Color>>("radial");
            const Vec2 radii = entry.Get("radius", cell_ / 2.0f);
            rampPosition_ = [radii](Vec2, Vec2 local) { return Length(local / radii); };
        } else if (entry.Has("noise")) {
            colors_ = entry.Get<std::vector<Color>>("noise");
            // Holds copies and not `this`, since a Layer moves when the vector in ReadLayers
            // grows.
            rampPosition_ = [size = size_, cells = entry.Get("cells", Vec2(8)), octaves = entry.Get("octaves", 3),
                             seed = entry.Get("seed", 0)](Vec2 pixel, Vec2) {
                return TilingNoise(pixel / size, cells, octaves, seed);
            };
        } else {
            colors_ = {entry.Get("color", kWhite)};
        }
        if (colors_.empty()) throw Error("a layer needs at least one colour");
    }

    Vec2 size_;
    Figure figure_;
    Vec2 cell_;
    float stagger_ = 0;
    Vec2 center_;
    float turnRadians_ = 0;
    float outline_ = 0;
    float softness_ = 1;
    bool erases_ = false;
    std::vector<Color> colors_;
    std::function<float(Vec2 pixel, Vec2 local)> rampPosition_ = [](Vec2, Vec2) { return 0.0f; };
};

std::vector<Layer> ReadLayers(const Json& listed, const Params& params, Vec2 size, Job& job) {
    std::vector<Layer> layers;
    for (const Json& json : listed.AsArray()) {
        Within(fmt::format("layers[{}]", layers.size()), [&] {
            Entry entry(json, params, job);
            layers.emplace_back(entry, size);
            entry.RejectUnknownKeys();
        });
    }
    return layers;
}

void PackTexture(Job& job) { job.Write(job.Name() + ".png", PaintTexture(job.SourceJson(), job).EncodePng()); }

const StageRegistration kStage({".texture.json", {"tools/packer/textures", "tools/packer/recipes"}, PackTexture});

}  // namespace

Image PaintTexture(const Json& recipe, Job& job) {
    Params params;
    Entry entry(recipe, params, job);
    params.Declare(entry.Written("params"), {});
    const glm::ivec2 size = entry.Get<Vec2>("size");
    if (glm::clamp(size, 1, kLargestSide) != size) throw Error("size: expected 1 to {} pixels", kLargestSide);
    const std::vector<Layer> layers = ReadLayers(entry.Written("layers"), params, size, job);
    entry.RejectUnknownKeys();

    Image image(size.x, size.y);
    for (int row = 0; row < size.y; ++row) {
        for (int x = 0; x < size.x; ++x) {
            Color color = kClear;
            for (const Layer& layer : layers) color = layer.Apply(color, Vec2(x, row) + 0.5f);
            image.At(x, row) = color;
        }
    }
    return image;
}

}  // namespace packer
