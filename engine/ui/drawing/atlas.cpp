#include "engine/ui/drawing/atlas.hpp"

namespace engine::Atlas {
namespace {

/// Shelves come in heights that are multiples of this.
constexpr int kShelfStepPixels = 8;

/// The image inside a frame of its own edge pixels, so that filtering never reaches a neighbour.
Image Framed(const Image& image) {
    Image framed(image.Width() + 2, image.Height() + 2);
    for (int row = 0; row < framed.Height(); ++row) {
        for (int x = 0; x < framed.Width(); ++x) {
            framed.At(x, row) = image.At(Clamp(x - 1, 0, image.Width() - 1), Clamp(row - 1, 0, image.Height() - 1));
        }
    }
    return framed;
}

/// The part of a picture within a pixel of its visible pixels, with its corner as `Glyph` has it from the picture's
/// bottom left. Filtering reaches half a pixel beyond what is kept, where all is clear, as it was.
Glyph Trimmed(const Image& image) {
    int left = image.Width();
    int right = -1;
    int top = image.Height();
    int bottom = -1;
    for (int row = 0; row < image.Height(); ++row) {
        for (int x = 0; x < image.Width(); ++x) {
            if (image.At(x, row).a == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, row);
            bottom = std::max(bottom, row);
        }
    }
    if (right < 0) return {Image(1, 1, kClear), {0, 1}};
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    right = std::min(right + 1, image.Width() - 1);
    bottom = std::min(bottom + 1, image.Height() - 1);
    Image kept(right - left + 1, bottom - top + 1);
    for (int row = 0; row < kept.Height(); ++row) {
        for (int x = 0; x < kept.Width(); ++x) kept.At(x, row) = image.At(left + x, top + row);
    }
    return {std::move(kept), Vec2(left, image.Height() - top)};
}

/// The sheet, filled in shelves from the bottom.
class Store {
public:
    using Key = std::array<std::uint64_t, 4>;

    Store() { Empty(); }

    template <class Rasterize>
    Entry Find(const Key& key, Rasterize rasterize) {
        if (const auto known = entries_.find(key); known != entries_.end()) return known->second;
        const Glyph glyph = rasterize();
        const Vec2 size(glyph.image.Width(), glyph.image.Height());
        const Entry entry{Add(glyph.image), {glyph.corner.x, glyph.corner.y - size.y, size.x, size.y}};
        return entries_[key] = entry;
    }

    Texture sheet{kPixels, kPixels};
    int edition = 0;

private:
    struct Shelf {
        int bottom;
        int height;
        int usedWidth;
    };

    void Empty() {
        entries_.clear();
        shelves_.clear();
        Add(Image(1, 1, kWhite));
    }

    Shelf& ShelfFor(int width, int height) {
        height = (height + kShelfStepPixels - 1) / kShelfStepPixels * kShelfStepPixels;
        if (width > kPixels || height > kPixels / 2) throw Error("{}x{} is too large for the atlas", width, height);
        for (Shelf& shelf : shelves_) {
            if (shelf.height == height && shelf.usedWidth + width <= kPixels) return shelf;
        }
        const int top = shelves_.empty() ? 0 : shelves_.back().bottom + shelves_.back().height;
        if (top + height <= kPixels) return shelves_.emplace_back(Shelf{top, height, 0});
        ++edition;
        Empty();
        return ShelfFor(width, height);
    }

    Rect Add(const Image& image) {
        const Image framed = Framed(image);
        Shelf& shelf = ShelfFor(framed.Width(), framed.Height());
        sheet.Write(shelf.usedWidth, shelf.bottom, framed);
        const Vec4 uv = Vec4(shelf.usedWidth + 1, shelf.bottom + 1, image.Width(), image.Height()) / float{kPixels};
        shelf.usedWidth += framed.Width();
        return {uv.x, uv.y, uv.z, uv.w};
    }

    std::map<Key, Entry> entries_;
    std::vector<Shelf> shelves_;
};

PerRun<Store> store;

Store::Key KeyOf(std::uint64_t what, int a, int b, int c) {
    return {what, static_cast<std::uint64_t>(a), static_cast<std::uint64_t>(b), static_cast<std::uint64_t>(c)};
}

}  // namespace

Entry Letter(char32_t code, FontStyle style, int outlinePixels) {
    const int variant = 1 + style.bold + 2 * style.italic;
    return store->Find(KeyOf(code, style.pixels, outlinePixels, variant),
                       [&] { return Fonts::Letter(code, style, outlinePixels); });
}

Entry Picture(Ref<Sprite> sprite, int width, int height) {
    Entry entry = store->Find(KeyOf(sprite.Id(), width, height, 0), [&] {
        // A sliced sprite keeps its rim where the slicing expects it.
        Image image = sprite->Rasterize(width, height);
        return sprite->Rim() > 0 ? Glyph{std::move(image), Vec2(0, height)} : Trimmed(image);
    });
    entry.area = {entry.area.x / width, entry.area.y / height, entry.area.width / width, entry.area.height / height};
    return entry;
}

Texture& Sheet() { return store->sheet; }

int Edition() { return store.Peek() ? store->edition : 0; }

}  // namespace engine::Atlas
