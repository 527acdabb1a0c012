/*
 * Writes typed values as the format's text. Tagged gives the outermost value its type name, and
 * Bare writes what lies below without one, except for a shared record whose class is not the
 * declared one. A shared record reached more than once is written in full the first time, with an
 * id, and as a reference after that. Document makes the whole walk twice to know which records
 * these are.
 */
#include "game/foundation/profile/quilo_serializier_write.hpp"

#include "game/foundation/profile/quilo_serializier.hpp"

using namespace engine;

namespace Game::GlobalComponent {
namespace {

using Kind = ValueType::Kind;

/// The largest doubles and floats whose texts of 15 and 7 digits do not round past the type's range.
constexpr double kLargestDouble = 1.79769313486231e308;
constexpr double kLargestFloat = 3.402823e38;

template <class T>
const T& Get(const void* data) {
    return *static_cast<const T*>(data);
}

/// JSON has no infinities: they are written as the largest number that reads back as one of the type, and what is no
/// number as 0.
std::string NumberText(double number, double largest = kLargestDouble) {
    const std::string text = ToText(std::isnan(number) ? 0 : std::clamp(number, -largest, largest));
    // Keeps a whole number recognizable as a floating one: 5 becomes 5.0.
    return text.find_first_of(".eE") == text.npos ? text + ".0" : text;
}

std::string Quoted(std::string_view text) {
    using namespace std::string_view_literals;
    // The two strings run in parallel: a character's place in the first gives its letter in the
    // second. The sv suffix keeps the final NUL, at which a view made from a plain pointer would
    // end.
    constexpr std::u32string_view kEscaped = U"\"\\\a\b\f\n\r\t\0"sv;
    constexpr std::string_view kLetters = "\"\\abfnrt0";
    std::string quoted = "\"";
    for (const char32_t point : CodePoints(text)) {
        if (const std::size_t escape = kEscaped.find(point); escape != kEscaped.npos) {
            quoted += {'\\', kLetters[escape]};
        } else if (point < 0x80) {
            // The remaining control characters go out raw; AsPlainJson turns them into escapes on
            // reading.
            quoted += static_cast<char>(point);
        } else if (point < 0x10000) {
            quoted += fmt::format("\\u{:04x}", std::uint32_t{point});
        } else {
            const std::uint32_t above = point - 0x10000;
            quoted += fmt::format("\\u{:04x}\\u{:04x}", 0xd800 + (above >> 10), 0xdc00 + (above & 0x3ff));
        }
    }
    return quoted + '"';
}

std::string Joined(char open, const std::vector<std::string>& items, char close) {
    std::string text(1, open);
    for (const std::string& item : items) text += (text.size() > 1 ? "," : "") + item;
    return text + close;
}

}  // namespace

// A record's id precedes its contents, when it is not yet known whether the record comes again. So
// the text of the first walk is dropped and only `repeated` is kept from it; the second walk
// starts with `written` cleared and gives the final text.
std::string TextWriter::Document(const Value& value) {
    Tagged(value.Shape(), value.Data());
    for (auto& [record, use] : uses_) use.written = false;
    lastId_ = 0;
    return Tagged(value.Shape(), value.Data());
}

// A record holds its class name among its own members, a primitive or container gets a wrapper
// around it, and an empty optional is a bare null.
std::string TextWriter::Tagged(const ValueType& type, void* data) {
    switch (type.kind) {
        case Kind::Record: return Record(*type.target, data, true, {});
        // With no declared class to match, the record's class is written whatever it is.
        case Kind::Shared: return Shared(type.getShared(data), nullptr);
        case Kind::Optional: return type.count(data) ? Tagged(*type.element, type.at(data, 0)) : "null";
        case Kind::Json:
        case Kind::Reference: return Bare(type, data);
        default:
            return fmt::format(R"({{"$content":{},"$type":"{}"}})", Bare(type, data), QuiloSerializier::TypeName(type));
    }
}

std::string TextWriter::Bare(const ValueType& type, void* data) {
    switch (type.kind) {
        case Kind::Bool: return Get<bool>(data) ? "true" : "false";
        case Kind::Integer: return std::to_string(type.getInteger(data));
        case Kind::Float: {
            // The number goes through the float's own short text, since 0.1f widened directly
            // would come out as 0.100000001490116. The clamp keeps infinity out of that text.
            const float number = std::clamp<float>(Get<float>(data), -kLargestFloat, kLargestFloat);
            return NumberText(ParseNumber(ToText(number)).value_or(0), kLargestFloat);
        }
        case Kind::Double: return NumberText(Get<double>(data));
        case Kind::String: return Quoted(Get<std::string>(data));
        case Kind::Json: return Get<Json>(data).Dump();
        // The value is read through an int, so a described enumeration must have the size of one.
        case Kind::Enum: return Quoted(type.enumeration->NameOf(Get<int>(data)));
        case Kind::Record: return Record(*type.target, data, false, {});
        case Kind::List: return List(type, data);
        case Kind::Optional: return type.count(data) ? Bare(*type.element, type.at(data, 0)) : "null";
        case Kind::Map: return Map(type, data);
        case Kind::Shared: return Shared(type.getShared(data), type.target);
        case Kind::Reference: break;
    }
    return "null";
}

// `members` may already hold the id, which thus comes first; the class name comes last.
std::string TextWriter::Record(const TypeInfo& type, void* data, bool tagged, std::vector<std::string> members) {
    for (const FieldInfo& field : type.Fields()) {
        if (field.stored) members.push_back(Quoted(field.name) + ':' + Bare(*field.type, field.In(data)));
    }
    if (tagged) members.push_back(R"("$type":)" + Quoted(type.FullName()));
    return Joined('{', members, '}');
}

std::string TextWriter::Shared(const SharedInstance& record, const TypeInfo* declared) {
    // A record that is there always comes with its class.
    if (!record.data || !record.type) return "null";
    Use& use = uses_[record.data.get()];
    // Marked before the contents are written, so a record that leads back to itself ends in a
    // reference instead of endless recursion.
    if (std::exchange(use.written, true)) {
        use.repeated = true;
        return fmt::format(R"({{"$ref":"{}"}})", use.id);
    }
    std::vector<std::string> members;
    if (use.repeated) members.push_back(fmt::format(R"("$id":"{}")", use.id = ++lastId_));
    // Below the outermost value, the class name appears only where the object's class differs from
    // the declared one.
    return Record(*record.type, record.data.get(), record.type != declared, std::move(members));
}

std::string TextWriter::List(const ValueType& type, void* data) {
    std::vector<std::string> items;
    for (std::size_t i = 0; i < type.count(data); ++i) items.push_back(Bare(*type.element, type.at(data, i)));
    return Joined('[', items, ']');
}

// JSON allows only strings as member names. String keys therefore make an object such as {"a":1},
// and other keys make pairs such as [{"Key":7,"Value":1}], which TextReader::ReadPairs takes back.
std::string TextWriter::Map(const ValueType& type, void* data) {
    const bool byName = type.key->kind == Kind::String;
    std::vector<std::string> items;
    for (const auto& [key, value] : type.entries(data)) {
        const std::string keyText = Bare(*type.key, const_cast<void*>(key));
        const std::string valueText = Bare(*type.element, value);
        items.push_back(byName ? fmt::format("{}:{}", keyText, valueText)
                               : fmt::format(R"({{"Key":{},"Value":{}}})", keyText, valueText));
    }
    return byName ? Joined('{', items, '}') : Joined('[', items, ']');
}

std::string QuiloSerializier::Write(const Value& value) { return TextWriter().Document(value); }

std::string QuiloSerializier::TypeName(const ValueType& type) {
    switch (type.kind) {
        case Kind::Bool: return "System.Boolean";
        // An integer of any size but eight bytes is called System.Int32, smaller ones included.
        case Kind::Integer: return type.size == sizeof(std::int64_t) ? "System.Int64" : "System.Int32";
        case Kind::Float: return "System.Single";
        case Kind::Double: return "System.Double";
        case Kind::String: return "System.String";
        case Kind::Enum: return type.enumeration->FullName();
        // Tagged writes an optional as its element, so the name is the element's too.
        case Kind::Optional: return TypeName(*type.element);
        case Kind::List: return fmt::format("System.Collections.Generic.List`1[[{}]]", TypeName(*type.element));
        case Kind::Map:
            return fmt::format("System.Collections.Generic.Dictionary`2[[{}],[{}]]", TypeName(*type.key),
                               TypeName(*type.element));
        default: return type.target ? type.target->FullName() : "System.Object";
    }
}

}  // namespace Game::GlobalComponent
