/*
 * Reads single parameters from JSON lists and moves them between configuration sets. A list names
 * its kind first, and that kind decides which values must follow. Interpolate takes its kind from
 * the target, so for numbers and vectors both ends must hold the same one, as Draft::CheckComplete
 * demands of a stored text.
 */
#include "game/camera_input/config/param.hpp"

#include "game/camera_input/utilities/interpolation.hpp"

using namespace engine;

namespace Game::Character {
namespace {

SelectionParam ReadSelection(const Json::Array& list) {
    SelectionParam selection;
    // Names start at item 2, so ["Selection", 1, "Simple", "Spherical"] selects "Spherical".
    // Without names every index is out of range, and the check comes before the narrowing to int.
    for (std::size_t i = 2; i < list.size(); ++i) selection.value.push_back(list[i].AsString());
    const std::int64_t index = list.at(1).AsInteger();
    if (index < 0 || index >= Count(selection.value)) throw Error("there is no item {} to select", index);
    selection.index = static_cast<int>(index);
    return selection;
}

}  // namespace

Param Param::Deserialize(const Json& list) {
    const Json::Array& items = list.AsArray();
    const auto item = [&](std::size_t index) -> const Json& {
        if (index >= items.size()) throw Error("it has too few values");
        return items[index];
    };
    const auto number = [&](std::size_t index) { return item(index).AsFloat(); };

    const std::optional<ConfigValue> kind = ParseEnum<ConfigValue>(item(0).AsString());
    if (!kind) throw Error("\"{}\" is no kind of parameter", item(0).AsString());
    switch (*kind) {
        case ConfigValue::Bool: return BoolParam{item(1).AsBool()};
        // The order is value, minimum, maximum, as in ["Range", 60, 20, 100].
        case ConfigValue::Range: return RangeParam{number(1), number(2), number(3)};
        case ConfigValue::Vector3: return Vector3Param{{number(1), number(2), number(3)}};
        case ConfigValue::Vector2: return Vector2Param{{number(1), number(2)}};
        case ConfigValue::String: return StringParam{item(1).AsString()};
        case ConfigValue::Selection: break;
    }
    return ReadSelection(items);
}

void Param::Interpolate(const Param& p0, const Param& p1, float t) {
    using Utils::Interpolation::LerpS2;
    switch (p1.Type()) {
        case ConfigValue::Range: {
            const auto& from = p0.As<RangeParam>();
            const auto& to = p1.As<RangeParam>();
            // The bounds blend along with the value. The new parameter is complete before the
            // assignment, so this may be p0 or p1 itself.
            value_ =
                RangeParam{LerpS2(from.value, to.value, t), LerpS2(from.min, to.min, t), LerpS2(from.max, to.max, t)};
            break;
        }
        case ConfigValue::Vector3:
            value_ = Vector3Param{LerpS2(p0.As<Vector3Param>().value, p1.As<Vector3Param>().value, t)};
            break;
        case ConfigValue::Vector2:
            value_ = Vector2Param{LerpS2(p0.As<Vector2Param>().value, p1.As<Vector2Param>().value, t)};
            break;
        default: Set(p1);
    }
}

void Param::Set(const Param& other) {
    if (Type() == ConfigValue::Selection && other.Type() == ConfigValue::Selection) {
        // Copies the index alone and does not check it, so both lists must name the same items in
        // the same order.
        As<SelectionParam>().index = other.As<SelectionParam>().index;
    } else {
        value_ = other.value_;
    }
}

}  // namespace Game::Character
