/*
 * Reads and writes WAV files, whose chunks are a four-letter name, a 32-bit size and a body.
 * `Parse` finds the format and the samples by chunk name and returns a view into the caller's
 * bytes; `Encode` nests the same chunks from the inside out.
 */
#include "engine/audio/wav.hpp"

#include <bit>
#include <cstring>

#include "engine/engine.hpp"

namespace engine {
namespace {

// WAV numbers are little-endian, and `Read` and `BytesOf` copy them without swapping bytes.
static_assert(std::endian::native == std::endian::little);

constexpr std::size_t kFileHeaderBytes = 12;
constexpr std::size_t kChunkHeaderBytes = 8;
constexpr std::uint16_t kPlainSamples = 1;
constexpr std::uint16_t kBitsPerSample = 16;
constexpr int kBytesPerSample = kBitsPerSample / 8;

/// The body of the "fmt " chunk.
struct Format {
    // The fields fill 16 bytes without padding, so the struct can be copied to and from the file
    // whole.
    std::uint16_t encoding;
    std::uint16_t channels;
    std::uint32_t rate;
    std::uint32_t bytesPerSecond;
    std::uint16_t bytesPerFrame;
    std::uint16_t bitsPerSample;
};

template <class T>
T Read(std::string_view bytes) {
    if (bytes.size() < sizeof(T)) throw Error("the WAV file is cut short");
    T value;
    // Copied rather than cast, since the bytes may lie at any alignment.
    std::memcpy(&value, bytes.data(), sizeof value);
    return value;
}

template <class T>
std::string BytesOf(T value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

std::string Chunk(const char* name, const std::string& body) {
    return name + BytesOf(static_cast<std::uint32_t>(body.size())) + body;
}

std::string_view FindChunk(std::string_view chunks, std::string_view name) {
    while (chunks.size() >= kChunkHeaderBytes) {
        // The size follows the name, so `name` must have exactly four characters.
        const std::size_t size = Read<std::uint32_t>(chunks.substr(name.size()));
        // The subtraction cannot wrap, as the loop ensures a whole chunk header.
        if (size > chunks.size() - kChunkHeaderBytes) throw Error("the WAV file is cut short");
        if (chunks.starts_with(name)) return chunks.substr(kChunkHeaderBytes, size);
        // Bodies of odd size are padded to an even one: 5 bytes move on by 8 + 5 + 1 = 14. The
        // minimum allows for a last chunk without its padding.
        chunks.remove_prefix(std::min(chunks.size(), kChunkHeaderBytes + size + size % 2));
    }
    throw Error("the WAV file has no \"{}\" chunk", name);
}

}  // namespace

Wav Wav::Parse(std::string_view bytes) {
    if (bytes.size() < kFileHeaderBytes || !bytes.starts_with("RIFF")) throw Error("not a WAV file");
    const std::string_view chunks = bytes.substr(kFileHeaderBytes);
    const auto format = Read<Format>(FindChunk(chunks, "fmt "));
    const bool supported = format.encoding == kPlainSamples && format.bitsPerSample == kBitsPerSample &&
                           (format.channels == 1 || format.channels == 2) && format.rate > 0;
    if (!supported) throw Error("a WAV file must hold 16-bit samples in one or two channels");
    return {format.channels, static_cast<int>(format.rate), FindChunk(chunks, "data")};
}

std::string Wav::Encode(std::span<const float> samples, int channels, int rate) {
    const Format format{.encoding = kPlainSamples,
                        .channels = static_cast<std::uint16_t>(channels),
                        .rate = static_cast<std::uint32_t>(rate),
                        .bytesPerSecond = static_cast<std::uint32_t>(rate * channels * kBytesPerSample),
                        .bytesPerFrame = static_cast<std::uint16_t>(channels * kBytesPerSample),
                        .bitsPerSample = kBitsPerSample};
    std::string data;
    data.reserve(samples.size() * kBytesPerSample);
    for (const float sample : samples) {
        // Clamping keeps loud samples from overflowing: 1.5 counts as 1 and is stored as 32767.
        data += BytesOf(static_cast<std::int16_t>(Round(Clamp(sample, -1, 1) * INT16_MAX)));
    }
    // The outer size covers all that follows it: 200 bytes of samples give 4 + 24 + 208 = 236.
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", BytesOf(format)) + Chunk("data", data));
}

// Needs `channels` and `rate` above 0, as `Parse` ensures. 176400 bytes of stereo at 44100 are
// 44100 frames, or 1 second.
float Wav::Seconds() const {
    const std::size_t frames = data.size() / channels / kBytesPerSample;
    return static_cast<float>(static_cast<double>(frames) / rate);
}

}  // namespace engine
