#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.hpp"

namespace engine {

/// A colour in a byte per channel, as pictures and vertices hold it. Any `Color` converts to one.
struct Pixel {
    constexpr Pixel() = default;
    constexpr Pixel(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
        : r(red), g(green), b(blue), a(alpha) {}
    constexpr Pixel(Color color) : Pixel(Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)) {}

    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Pixel&) const = default;

    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

private:
    static constexpr std::uint8_t Byte(float channel) {
        return channel >= 1 ? 255 : channel > 0 ? static_cast<std::uint8_t>(channel * 255 + 0.5f) : 0;
    }
};

/// A picture in memory, top row first as in its file. Its colours are not multiplied by their alpha.
class Image {
public:
    Image() = default;
    Image(int width, int height, Pixel fill = kClear);

    /// Reads a PNG or JPEG file's bytes. Throws when they are damaged.
    static Image Decode(std::string_view bytes);
    std::string EncodePng() const;
    /// Makes the folder if need be. Throws when the file cannot be written.
    void SavePng(const std::string& file) const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    Pixel& At(int x, int row) { return pixels_[static_cast<std::size_t>(row) * width_ + x]; }
    const Pixel& At(int x, int row) const { return pixels_[static_cast<std::size_t>(row) * width_ + x]; }
    Pixel* Data() { return pixels_.data(); }
    const Pixel* Data() const { return pixels_.data(); }
    void FlipRows();

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

/// A picture file as it is stored: its size is known and the file checked at once, but its pixels, several times the
/// file's bytes, are decoded only for those that want them.
class PictureFile {
public:
    /// Throws when the bytes are not a picture, or a PNG whose chunks are cut short or fail their checksums.
    explicit PictureFile(std::string bytes);

    int Width() const { return width_; }
    int Height() const { return height_; }
    /// Throws when the bytes are damaged in a way that only decoding finds.
    Image Decode() const { return Image::Decode(bytes_); }

private:
    std::string bytes_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace engine
