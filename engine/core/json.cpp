/*
 * Parses, edits and writes JSON values, with nlohmann/json reading the syntax and spelling strings
 * and floating-point numbers. `Json::Parse` feeds parser events to `JsonBuilder`, which keeps the
 * containers still being read on a stack and puts each finished one into the one around it. Typed
 * access goes through `As`, which throws `Error` on another kind, while `operator[]` and `Append`
 * turn null into the container they need. Members live in a plain list, so lookups are linear and
 * `Dump` writes them in stored order.
 */
#include "engine/core/json.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"

namespace engine {
namespace {

constexpr std::size_t kDeepestNesting = 256;

/// Builds a `Json` from the parser's events.
class JsonBuilder final : public nlohmann::json::json_sax_t {
public:
    bool null() override { return Put({}); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(std::int64_t value) override { return Put(value); }
    // Non-negative integers arrive here, so 5 has to be made signed; from 9223372036854775808 on
    // only a double can hold them, perhaps rounded.
    bool number_unsigned(std::uint64_t value) override {
        return std::in_range<std::int64_t>(value) ? Put(static_cast<std::int64_t>(value))
                                                  : Put(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Put(value); }
    bool string(std::string& value) override { return Put(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::Members()); }
    bool start_array(std::size_t) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(std::string& name) override {
        if (open_.back().Find(name)) throw Error("the key \"{}\" stands twice in one object", name);
        // The null is a placeholder that the next `Put` at this level fills in.
        open_.back().AsObject().emplace_back(std::move(name), Json());
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
        const std::string_view message = error.what();
        throw Error(std::string(message.substr(message.find("] ") + 2)));
    }

    Json result;

private:
    // In an object the value goes to the last member, which `key` has just added. For `{"a":[1]}`,
    // 1 is appended to the open array, the first `Close` moves the array into "a", and the second
    // leaves the object in `result`.
    bool Put(Json value) {
        if (open_.empty()) {
            result = std::move(value);
        } else if (open_.back().IsArray()) {
            open_.back().Append(std::move(value));
        } else {
            open_.back().AsObject().back().second = std::move(value);
        }
        return true;
    }

    bool Open(Json container) {
        // The outermost container counts too: 256 may be open and the next one throws. This also
        // bounds the recursion of `DumpInto` over a parsed value.
        if (open_.size() == kDeepestNesting) throw Error("values are nested too deeply");
        open_.push_back(std::move(container));
        return true;
    }

    bool Close() {
        Json finished = std::move(open_.back());
        open_.pop_back();
        return Put(std::move(finished));
    }

    std::vector<Json> open_;
};

// Writes on one line, keeps non-ASCII characters as they are and replaces invalid UTF-8 instead of
// throwing.
template <class T>
std::string Literal(const T& value) {
    return nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void DumpInto(std::string& text, const Json& json) {
    const char* separator = "";
    if (json.IsArray()) {
        text += '[';
        for (const Json& item : json.AsArray()) DumpInto(text += std::exchange(separator, ","), item);
        text += ']';
    } else if (json.IsObject()) {
        text += '{';
        for (const auto& [key, item] : json.AsObject()) {
            DumpInto(text += std::exchange(separator, ",") + Literal(key) + ':', item);
        }
        text += '}';
    } else if (json.IsString()) {
        text += Literal(json.AsString());
    } else if (json.IsInteger()) {
        text += std::to_string(json.AsInteger());
    } else if (json.IsNumber()) {
        // A whole double keeps its fraction, as in `1.0`, and so reads back as a double; NaN and
        // infinities come out as `null`.
        text += Literal(json.AsDouble());
    } else {
        text += json.IsNull() ? "null" : json.AsBool() ? "true" : "false";
    }
}

}  // namespace

Json::Json() = default;
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;
Json::Json(bool value) : value_(value) {}
Json::Json(int value) : value_(std::int64_t{value}) {}
Json::Json(std::int64_t value) : value_(value) {}
Json::Json(double value) : value_(value) {}
Json::Json(const char* value) : value_(std::string(value)) {}
Json::Json(std::string_view value) : value_(std::string(value)) {}
Json::Json(std::string value) : value_(std::move(value)) {}
Json::Json(Array items) : value_(std::move(items)) {}
Json::Json(Members members) : value_(std::move(members)) {}

// Taking `other` by value allows a member to be assigned over its own parent, since it is copied
// or moved out before the old value goes.
Json& Json::operator=(Json other) noexcept {
    value_ = std::move(other.value_);
    return *this;
}

Json Json::Parse(std::string_view text) {
    JsonBuilder builder;
    // The returned flag is not needed, because a syntax error leaves through `parse_error` as an
    // exception. The last two arguments reject text after the value and skip comments.
    nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, true, true);
    return std::move(builder.result);
}

std::string Json::Dump() const {
    std::string text;
    DumpInto(text, *this);
    return text;
}

template <class T>
const T& Json::As(const char* expected) const {
    constexpr std::size_t kLongestQuote = 60;
    if (const T* value = std::get_if<T>(&value_)) return *value;
    throw Error("expected {}, not {}", expected, Dump().substr(0, kLongestQuote));
}

bool Json::AsBool() const { return As<bool>("true or false"); }
std::int64_t Json::AsInteger() const { return As<std::int64_t>("a whole number"); }
// Integers are accepted as doubles, but `AsInteger` refuses 3.0.
double Json::AsDouble() const { return IsInteger() ? static_cast<double>(AsInteger()) : As<double>("a number"); }
const std::string& Json::AsString() const { return As<std::string>("a text"); }
const Json::Array& Json::AsArray() const { return As<Array>("a list"); }
Json::Array& Json::AsArray() { return const_cast<Array&>(std::as_const(*this).AsArray()); }
const Json::Members& Json::AsObject() const { return As<Members>("an object"); }
Json::Members& Json::AsObject() { return const_cast<Members&>(std::as_const(*this).AsObject()); }

const Json* Json::Find(std::string_view key) const {
    if (!IsObject()) return nullptr;
    for (const auto& [name, value] : AsObject()) {
        if (name == key) return &value;
    }
    return nullptr;
}

Json* Json::Find(std::string_view key) { return const_cast<Json*>(std::as_const(*this).Find(key)); }

const Json& Json::At(std::string_view key) const {
    if (const Json* found = Find(key)) return *found;
    throw Error("\"{}\" is missing", key);
}

Json& Json::operator[](std::string_view key) {
    if (Json* found = Find(key)) return *found;
    if (IsNull()) value_ = Members();
    // Throws for any kind but an object. Adding a member can move the others, so references from
    // earlier calls may dangle.
    return AsObject().emplace_back(key, Json()).second;
}

Json Json::Take(std::string_view key) {
    Json* found = Find(key);
    if (!found) return {};
    // Moved out first, because erasing destroys the member; its name stays intact for the search
    // below.
    Json taken = std::move(*found);
    AsObject().erase(
        std::find_if(AsObject().begin(), AsObject().end(), [&](const Member& m) { return m.first == key; }));
    return taken;
}

void Json::Append(Json item) {
    if (IsNull()) value_ = Array();
    AsArray().push_back(std::move(item));
}

// Kind and member order count: 1 differs from 1.0, and `{"a":1,"b":2}` from `{"b":2,"a":1}`.
bool Json::operator==(const Json& other) const { return value_ == other.value_; }

}  // namespace engine
