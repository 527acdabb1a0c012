/*
 * Fills in the parameters of a recipe. Declaring them stores name after name, and resolving walks
 * a JSON value and swaps each text with a "$" for the value it stands for. Text that is more than
 * a bare name goes to a small recursive parser, which eats its input from the front: sums call
 * products, products call factors, and a bracket starts a sum again.
 */
#include "tools/packer/recipes/params.hpp"

#include <charconv>

using namespace engine;

namespace packer {
namespace {

bool IsNameLetter(char letter) { return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_'; }

const Json& Lookup(const Json& values, std::string_view name) {
    if (const Json* value = values.Find(name)) return *value;
    throw Error("unknown parameter \"${}\"", name);
}

/// Works out + - * / and brackets over numbers and parameters.
class Arithmetic {
public:
    Arithmetic(std::string_view text, const Json& values) : whole_(text), rest_(text), values_(values) {}

    // With a width of 10, "$width / 2 - 1" gives 10, then 5 inside the product, then 4 in the sum.
    // Text left over is an error, and so is an endless result such as that of a division by 0.
    double Evaluate() {
        const double value = Sum();
        if (!rest_.empty() || !std::isfinite(value)) Fail();
        return value;
    }

private:
    // Works from left to right, so "8 - 3 - 2" is 5 - 2 = 3.
    double Sum() {
        for (double value = Product();;) {
            if (Skip('+')) {
                value += Product();
            } else if (Skip('-')) {
                value -= Product();
            } else {
                return value;
            }
        }
    }

    double Product() {
        for (double value = Factor();;) {
            if (Skip('*')) {
                value *= Factor();
            } else if (Skip('/')) {
                value /= Factor();
            } else {
                return value;
            }
        }
    }

    double Factor() {
        if (Skip('-')) return -Factor();
        if (Skip('$')) return Parameter();
        // The failed skips have also removed leading blanks, which from_chars would not accept.
        if (!Skip('(')) return Number();
        const double value = Sum();
        if (!Skip(')')) Fail();
        return value;
    }

    double Parameter() {
        const std::string_view name(rest_.begin(), std::ranges::find_if_not(rest_, IsNameLetter));
        rest_.remove_prefix(name.size());
        return Lookup(values_, name).AsDouble();
    }

    double Number() {
        double value = 0;
        const auto [end, error] = std::from_chars(rest_.begin(), rest_.end(), value);
        if (error != std::errc()) Fail();
        rest_ = {end, rest_.end()};
        return value;
    }

    bool Skip(char sign) {
        rest_ = Trimmed(rest_);
        if (!rest_.starts_with(sign)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    [[noreturn]] void Fail() const { throw Error("cannot work out \"{}\"", whole_); }

    std::string_view whole_;
    std::string_view rest_;
    const Json& values_;
};

}  // namespace

void Params::Declare(const Json& defaults, const Json& given) {
    if (!given.IsNull()) {
        // Only checks the names, so that a misspelt one throws before anything is set.
        for (const auto& [name, value] : given.AsObject()) Lookup(defaults, name);
    }
    if (defaults.IsNull()) return;
    // Setting each name at once lets the next default refer to it. A given value is stored as
    // written, without being resolved.
    for (const auto& [name, value] : defaults.AsObject()) Set(name, given.Find(name) ? given.At(name) : Resolve(value));
}

Json Params::Resolve(const Json& value) const {
    if (value.IsString() && value.AsString().find('$') != std::string::npos) {
        const std::string_view text = value.AsString();
        // A bare name keeps the type of its value, which may be a text or a list. Arithmetic
        // yields a number.
        const bool isName = text.starts_with('$') && std::ranges::all_of(text.substr(1), IsNameLetter);
        return isName ? Lookup(values_, text.substr(1)) : Json(Arithmetic(text, values_).Evaluate());
    }
    Json resolved = value;
    if (resolved.IsArray()) {
        for (Json& item : resolved.AsArray()) item = Resolve(item);
    } else if (resolved.IsObject()) {
        for (auto& [key, member] : resolved.AsObject()) member = Resolve(member);
    }
    return resolved;
}

}  // namespace packer
