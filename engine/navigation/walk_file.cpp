/*
 * Turns a walk map into one string of bytes and back. The string holds a signature, a checksum and
 * a body with the settings, origin, areas and tiles. The fields carry no names, so Write and Read
 * must keep the same order. The Take functions cut each value off the front of the view, which
 * leaves just the unread rest.
 */
#include "engine/navigation/walk_file.hpp"

#include <cstring>

#include "engine/core/log.hpp"

namespace engine {
namespace {

constexpr std::string_view kSignature = "WALK1";

/// The polygons are handed to the path finder unchecked, so the whole file is guarded by a sum (FNV-1a).
std::uint32_t Checksum(std::string_view bytes) {
    std::uint32_t sum = 2166136261u;
    for (const char byte : bytes) sum = (sum ^ static_cast<unsigned char>(byte)) * 16777619u;
    return sum;
}

template <class T>
void Put(std::string& bytes, const T& value) {
    // Writes the value as it lies in memory, so byte order and struct layout are part of the
    // format.
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

void PutCount(std::string& bytes, std::size_t count) { Put(bytes, static_cast<std::uint32_t>(count)); }

// The length goes first: a text of 4 bytes takes 8.
void PutText(std::string& bytes, std::string_view text) {
    PutCount(bytes, text.size());
    bytes += text;
}

// The result points into the caller's bytes and lasts only as long as they do.
std::string_view TakeBytes(std::string_view& bytes, std::size_t count) {
    if (count > bytes.size()) throw Error("the walk map is cut short");
    const std::string_view taken = bytes.substr(0, count);
    bytes.remove_prefix(count);
    return taken;
}

template <class T>
T Take(std::string_view& bytes) {
    if constexpr (std::is_same_v<T, Vec3>) {
        // The vector's class is not trivially copyable, though its bytes are its three numbers.
        const float x = Take<float>(bytes);
        const float y = Take<float>(bytes);
        return {x, y, Take<float>(bytes)};
    } else {
        static_assert(std::is_trivially_copyable_v<T>);
        T value;
        std::memcpy(&value, TakeBytes(bytes, sizeof value).data(), sizeof value);
        return value;
    }
}

// The view is passed by reference, so the count is already cut off when TakeBytes starts on the
// text.
std::string TakeText(std::string_view& bytes) { return std::string(TakeBytes(bytes, Take<std::uint32_t>(bytes))); }

}  // namespace

WalkFile WalkFile::Read(std::string_view bytes) {
    if (TakeBytes(bytes, kSignature.size()) != kSignature) throw Error("not a walk map");
    const auto sum = Take<std::uint32_t>(bytes);
    // Compared before any field is read, over everything behind the sum, which is exactly what
    // Write summed.
    if (sum != Checksum(bytes)) throw Error("the walk map is damaged");

    WalkFile file;
    file.settings = Take<WalkSettings>(bytes);
    file.origin = Take<Vec3>(bytes);
    for (auto areas = Take<std::uint32_t>(bytes); areas > 0; --areas) {
        file.areaNames.push_back(TakeText(bytes));
        file.areaCosts.push_back(Take<float>(bytes));
    }
    while (!bytes.empty()) file.tiles.push_back({TakeText(bytes), TakeText(bytes)});
    return file;
}

std::string WalkFile::Write() const {
    std::string body;
    Put(body, settings);
    Put(body, origin);
    PutCount(body, areaNames.size());
    for (std::size_t area = 0; area < areaNames.size(); ++area) {
        PutText(body, areaNames[area]);
        Put(body, areaCosts[area]);
    }
    // Tiles have no count: Read takes pairs of texts until the bytes run out, so nothing may be
    // written after them.
    for (const WalkTile& tile : tiles) {
        PutText(body, tile.cells);
        PutText(body, tile.polygons);
    }
    std::string bytes(kSignature);
    Put(bytes, Checksum(body));
    return bytes + body;
}

}  // namespace engine
