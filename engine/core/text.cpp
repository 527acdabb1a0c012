/*
 * Converts between text and numbers, cuts and trims strings, and translates UTF-8 to code points
 * and back. The parsers accept a text only when all of it, blanks aside, is a number.
 */
#include "engine/core/text.hpp"

#include <fmt/core.h>

#include <bit>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

constexpr char32_t kReplacementCharacter = 0xfffd;

std::string Shortest(double value, int digits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Negative zero also equals 0 and so loses its sign.
    return value == 0 ? "0" : fmt::format("{:.{}G}", value, digits);
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trimmed(text);
    // from_chars takes no leading plus, so one is dropped. "+-5" keeps its plus and therefore
    // fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (failure != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

/// Takes the first code point off `text`.
char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length of the sequence; a single one marks a stray
    // continuation byte. For C3 A9 the length is 2, the lead leaves 3, and 3 << 6 | 0x29 is
    // U+00E9.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacementCharacter;
    char32_t point = lead & 0x7f >> length;
    for (int read = 1; read < length; ++read) {
        // The byte that breaks the sequence is not taken, so it is read next as a lead of its own.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return kReplacementCharacter;
        point = point << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return point;
}

}  // namespace

// Seven digits hide what widening to double brings out: 0.1f reads "0.1".
std::string ToText(float value) { return Shortest(value, 7); }
std::string ToText(double value) { return Shortest(value, 15); }

std::optional<std::int64_t> ParseInteger(std::string_view text) { return Parse<std::int64_t>(text); }
std::optional<double> ParseNumber(std::string_view text) { return Parse<double>(text); }

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (;;) {
        const std::size_t end = text.find(separator);
        // Without a further separator this takes the rest, so an empty text gives one empty piece.
        pieces.emplace_back(text.substr(0, end));
        if (end == text.npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    return first == text.npos ? text.substr(0, 0) : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string Replaced(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match forever, so it replaces nothing. Inserted text is not searched
    // again: "aa" to "b" turns "aaa" into "ba".
    for (std::size_t at = 0; !from.empty() && (at = text.find(from)) != text.npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::u32string CodePoints(std::string_view utf8) {
    std::u32string points;
    while (!utf8.empty()) points += TakeCodePoint(utf8);
    return points;
}

std::string ToUtf8(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t point : codePoints) {
        const int following = point < 0x80 ? 0 : point < 0x800 ? 1 : point < 0x10000 ? 2 : 3;
        // The cast keeps the low byte, which is C0, E0 or F0 for one, two or three following
        // bytes. U+20AC becomes E2 82 AC.
        const unsigned lead = following == 0 ? 0 : 0xff80 >> following;
        text += static_cast<char>(lead | point >> 6 * following);
        for (int next = following - 1; next >= 0; --next) text += static_cast<char>(0x80 | (point >> 6 * next & 0x3f));
    }
    return text;
}

}  // namespace engine
