#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The shortest form of at most 7 significant digits: "30", "0.1", "2.5E-05".
std::string ToText(float value);
/// Likewise with at most 15 digits.
std::string ToText(double value);

/// The whole text as a number, blanks around it aside.
std::optional<std::int64_t> ParseInteger(std::string_view text);
std::optional<double> ParseNumber(std::string_view text);

/// Keeps empty pieces.
std::vector<std::string> Split(std::string_view text, char separator);
std::string_view Trimmed(std::string_view text);
std::string Replaced(std::string_view text, std::string_view from, std::string_view to);

/// Damaged UTF-8 reads as U+FFFD.
std::u32string CodePoints(std::string_view utf8);
std::string ToUtf8(std::u32string_view codePoints);

/// A hash that is the same on every machine. Pass an earlier result as `hash` to continue it.
constexpr std::uint64_t HashText(std::string_view text, std::uint64_t hash = 0xcbf29ce484222325) {
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3;
    return hash;
}

}  // namespace engine
