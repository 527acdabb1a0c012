/*
 * Turns the bytes of picture files into rows of four-byte pixels and back. `PictureFile` tells a
 * PNG by its signature and checks it chunk by chunk, while other kinds go through a full decode
 * whose pixels are then dropped. `Image::Decode` makes the same choice between libpng and
 * stb_image, and both paths end in the same tightly packed layout. Damaged input is thrown as an
 * `Error`, so a caller gets no half-read picture.
 */
#include "engine/render/image.hpp"

#include <png.h>
#include <stb_image.h>
#include <stb_image_write.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>

#include "engine/engine.hpp"

namespace engine {

namespace {

constexpr int kChannels = sizeof(Pixel);
constexpr std::size_t kPngSignatureSize = 8;

bool IsPng(std::string_view bytes) {
    return bytes.size() >= kPngSignatureSize &&
           png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, kPngSignatureSize) == 0;
}

/// Row by row into the picture's own pixels: a whole decoded copy beside them, and the inflated rows beside that, would
/// treble what a large picture needs while it is read.
Image DecodePng(std::string_view bytes) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
        throw Error("the picture is damaged ({})", png.message);
    }
    // Must be set between the two calls: libpng then converts greys, palettes and missing alpha to
    // the four bytes of a `Pixel`.
    png.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, image.Data(), 0, nullptr)) {
        throw Error("the picture is damaged ({})", png.message);
    }
    return image;
}

std::uint32_t BigEndianAt(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    // Without the cast a byte above 127 could be negative, and its sign would fill the higher
    // bits.
    for (std::size_t byte = 0; byte < 4; ++byte) value = value << 8 | static_cast<std::uint8_t>(bytes[at + byte]);
    return value;
}

/// A PNG is a run of chunks, each of a length, a type, its data and the checksum of type and data; the first gives the
/// size and the last is "IEND". Walking them finds a cut or damaged file without inflating its pixels.
std::pair<int, int> CheckPng(std::string_view bytes) {
    constexpr std::size_t kFrame = 12;
    constexpr std::size_t kHeaderSize = 8;
    std::pair<int, int> size;
    // A chunk takes 12 bytes besides its data: length, type and checksum of 4 each. A header of 13
    // data bytes at 8 puts the next chunk at 8 + 12 + 13 = 33.
    for (std::size_t at = kPngSignatureSize; at + kFrame <= bytes.size();) {
        const std::uint32_t length = BigEndianAt(bytes, at);
        // The subtraction can't wrap, as the loop's condition holds, whereas adding a huge length
        // to `at` could where sizes have 32 bits.
        if (length > bytes.size() - at - kFrame) break;
        const std::string_view type = bytes.substr(at + 4, 4);
        const auto* checked = reinterpret_cast<const Bytef*>(bytes.data() + at + 4);
        if (crc32(0, checked, length + 4) != BigEndianAt(bytes, at + 8 + length)) {
            throw Error("the picture is damaged (the chunk {} fails its checksum)", type);
        }
        if (at == kPngSignatureSize) {
            if (type != "IHDR" || length < kHeaderSize) throw Error("the picture is damaged (it has no header)");
            const std::uint32_t width = BigEndianAt(bytes, at + 8);
            const std::uint32_t height = BigEndianAt(bytes, at + 12);
            // Checked while still unsigned, so that the casts to int below keep the value.
            if (width == 0 || height == 0 || width > PNG_USER_WIDTH_MAX || height > PNG_USER_HEIGHT_MAX) {
                throw Error("the picture is damaged (it is {}x{} pixels)", width, height);
            }
            size = {static_cast<int>(width), static_cast<int>(height)};
        }
        if (type == "IEND") return size;
        at += kFrame + length;
    }
    throw Error("the picture is damaged (it is cut short)");
}

}  // namespace

PictureFile::PictureFile(std::string bytes) : bytes_(std::move(bytes)) {
    if (IsPng(bytes_)) {
        std::tie(width_, height_) = CheckPng(bytes_);
        return;
    }
    // Other kinds are rare: they are checked by decoding them once.
    const Image decoded = Decode();
    width_ = decoded.Width();
    height_ = decoded.Height();
}

Image::Image(int width, int height, Pixel fill) : width_(width), height_(height) {
    if (width < 0 || height < 0) throw Error("a picture cannot be {}x{} pixels", width, height);
    // Widened before multiplying: 50000 x 50000 is more than a 32-bit int holds.
    pixels_.assign(static_cast<std::size_t>(width) * height, fill);
}

Image Image::Decode(std::string_view bytes) {
    if (IsPng(bytes)) return DecodePng(bytes);
    int width = 0;
    int height = 0;
    // Owned from the start, so the buffer is freed even if making the `Image` throws.
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), Count(bytes), &width, &height, nullptr,
                              kChannels),
        stbi_image_free);
    if (!decoded) throw Error("the picture is damaged ({})", stbi_failure_reason());
    Image image(width, height);
    std::memcpy(image.Data(), decoded.get(), image.pixels_.size() * kChannels);
    return image;
}

std::string Image::EncodePng() const {
    std::string bytes;
    const auto append = [](void* to, void* data, int size) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(data), size);
    };
    if (pixels_.empty() || !stbi_write_png_to_func(append, &bytes, width_, height_, kChannels, Data(), 0)) {
        throw Error("cannot encode a picture of {}x{} pixels", width_, height_);
    }
    return bytes;
}

void Image::SavePng(const std::string& file) const {
    std::error_code reportedByTheWrite;
    // A bare file name has an empty parent path, so an error here need not stop the write.
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), reportedByTheWrite);
    std::ofstream stream(file, std::ios::binary);
    // Flushed so that a full disk shows in the stream's state before it is tested.
    stream << EncodePng() << std::flush;
    if (!stream) throw Error("cannot write {}", file);
}

void Image::FlipRows() {
    // Of five rows, 0 swaps with 4 and 1 with 3, and row 2 stays. Without the width test, `At`
    // would index an empty list.
    for (int row = 0; row < height_ / 2 && width_ > 0; ++row) {
        std::swap_ranges(&At(0, row), &At(0, row) + width_, &At(0, height_ - 1 - row));
    }
}

}  // namespace engine
