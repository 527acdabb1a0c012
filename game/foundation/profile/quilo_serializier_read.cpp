/*
 * Turns the format's text into typed values in two steps. JSONDeserialize rewrites the text into
 * plain JSON and parses it; TextReader then checks a value's class name, takes off its wrapper,
 * converts primitives and hands the result to ValueReader. Each call of QuiloSerializier::Read has
 * a TextReader of its own, so the ids of lists hold for one call only.
 */
#include "game/foundation/profile/quilo_serializier_read.hpp"

#include "game/foundation/profile/quilo_serializier.hpp"

using namespace engine;

namespace Game::GlobalComponent {
namespace {

using Kind = ValueType::Kind;

/// Rewrites what the format has beyond JSON: the escapes for bell and NUL, and control characters left as they are.
std::string AsPlainJson(std::string_view text) {
    std::string plain;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted && c == '\\' && i + 1 < text.size()) {
            // The character after a backslash is taken along with it, so an escaped quote does not
            // end the string.
            const char letter = text[++i];
            plain += letter == 'a' ? "\\u0007" : letter == '0' ? "\\u0000" : std::string{c, letter};
        } else if (quoted && static_cast<unsigned char>(c) < ' ') {
            plain += fmt::format("\\u{:04x}", int{c});
        } else {
            quoted ^= c == '"';
            plain += c;
        }
    }
    return plain;
}

double ToNumber(const Json& json) {
    if (json.IsBool()) return json.AsBool();
    const std::optional<double> parsed = json.IsString() ? ParseNumber(json.AsString()) : std::nullopt;
    return parsed && std::isfinite(*parsed) ? *parsed : json.AsDouble();
}

Json ToInteger(const Json& json) {
    if (json.IsInteger()) return json;
    if (json.IsString()) {
        const std::optional<std::int64_t> parsed = ParseInteger(json.AsString());
        return parsed ? Json(*parsed) : json;
    }
    // Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
    // From 2^63 on the cast would be undefined, so such a number is passed on as it is.
    const double rounded = std::nearbyint(ToNumber(json));
    return std::abs(rounded) < 0x1p63 ? Json(static_cast<std::int64_t>(rounded)) : json;
}

// Any number but 0 is true. A word other than the four below stays text.
Json ToFlag(const Json& json) {
    if (!json.IsString()) return ToNumber(json) != 0;
    const std::string& word = json.AsString();
    return word == "True" || word == "true" ? Json(true) : word == "False" || word == "false" ? Json(false) : json;
}

Json ToFloat(const Json& json) {
    const double number = ToNumber(json);
    // Checked before the value is narrowed: 1e39 fits a double but no float.
    if (std::abs(number) > std::numeric_limits<float>::max()) throw Error("{} is out of range", number);
    return number;
}

Json ToWords(const Json& json) {
    if (json.IsBool()) return json.AsBool() ? "True" : "False";
    return json.IsInteger() ? Json(json.Dump()) : json.IsNumber() ? Json(ToText(json.AsDouble())) : json;
}

}  // namespace

void TextReader::Read(const Value& value, const Json& wrapped) {
    const ValueType& type = value.Shape();
    // Comes before the unwrapping: a Json target keeps its wrappers, and an optional's wrapper
    // carries the type name of its element.
    if (type.kind == Kind::Json || type.kind == Kind::Optional) return ValueReader::Read(value, wrapped);
    CheckTypeName(type, wrapped);
    const Json& json = Unwrapped(wrapped);
    if (json.IsNull() && (type.kind == Kind::List || type.kind == Kind::Map)) return type.resize(value.Data(), 0);
    switch (type.kind) {
        case Kind::Bool: return ValueReader::Read(value, ToFlag(json));
        case Kind::Integer: return ValueReader::Read(value, ToInteger(json));
        case Kind::Float: return ValueReader::Read(value, ToFloat(json));
        case Kind::Double: return ValueReader::Read(value, ToNumber(json));
        case Kind::String: return ValueReader::Read(value, json.IsNull() ? Json("") : ToWords(json));
        // The writer makes an array of pairs from a map whose keys are not strings, and an object
        // from the others.
        case Kind::Map: return json.IsArray() ? ReadPairs(value, json) : ValueReader::Read(value, json);
        default: return ValueReader::Read(value, json);
    }
}

// Names are compared up to the first bracket, so a dictionary passes whatever its key and element
// types. Lists and primitives are not compared, which lets a System.Int32 be read into a double.
void TextReader::CheckTypeName(const ValueType& type, const Json& json) {
    const Json* name = json.Find("$type");
    if (!name) return;
    const std::string expected = QuiloSerializier::TypeName(type);
    const auto family = [](const std::string& full) { return full.substr(0, full.find('[')); };
    const bool checked = type.kind == Kind::Record || type.kind == Kind::Enum || type.kind == Kind::Map;
    if (checked && family(name->AsString()) != family(expected))
        throw Error("a {} is not a {}", name->AsString(), expected);
}

// A list's id is noted here, so the list must be read before a reference to it. A reference to an
// unknown id goes on unchanged. The result points into `json` or into the map, whose entries stay
// in place while nested lists add more.
const Json& TextReader::Unwrapped(const Json& json) {
    if (const Json* id = json.Find("$ref")) {
        const auto list = listsById_.find(id->AsString());
        return list == listsById_.end() ? json : list->second;
    }
    const Json* content = json.Find("$content");
    if (!content) return json;
    // A list that contains a reference to itself would be read without end.
    const Json* id = json.Find("$id");
    if (id && content->Dump().find(R"("$ref":)" + id->Dump()) == std::string::npos)
        listsById_.emplace(id->AsString(), *content);
    return *content;
}

void TextReader::ReadPairs(const Value& map, const Json& pairs) {
    const ValueType& type = map.Shape();
    type.resize(map.Data(), 0);
    for (const Json& pair : pairs.AsArray()) {
        // The key is read in full before the insertion, which gives the place where the element is
        // then read.
        const Value key(*type.key);
        Read(key, pair.At("Key"));
        Read({*type.element, type.insert(map.Data(), key.Data())}, pair.At("Value"));
    }
}

Json QuiloSerializier::JSONDeserialize(std::string_view text) { return Json::Parse(AsPlainJson(text)); }

void QuiloSerializier::Read(const Value& value, const Json& json) { TextReader().Read(value, json); }

}  // namespace Game::GlobalComponent
