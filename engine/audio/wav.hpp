#pragma once

#include <span>
#include <string>
#include <string_view>

namespace engine {

/// A view of a WAV file of 16-bit samples in one or two channels.
struct Wav {
    /// Throws for a damaged file or another format. The bytes must outlive the view.
    static Wav Parse(std::string_view bytes);
    /// The file for interleaved samples in -1..1.
    static std::string Encode(std::span<const float> samples, int channels, int rate);

    float Seconds() const;

    int channels = 0;
    int rate = 0;
    std::string_view data;
};

}  // namespace engine
