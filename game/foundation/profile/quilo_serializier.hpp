#pragma once

#include "engine/engine.hpp"

namespace Game::GlobalComponent {

/// The JSON text of saves and of the quest, dialog and camera data, in which a value carries the name of its type:
/// `{"$content":5,"$type":"System.Int32"}`. Saves on players' devices depend on every byte of this format.
///
/// Reading throws for malformed text and for a value that does not fit.
class QuiloSerializier {
public:
    template <class T>
    static std::string JSONSerialize(const T& value) {
        return Write(engine::ValueOf(value));
    }

    /// The text's values as they stand, wrappers included.
    static engine::Json JSONDeserialize(std::string_view text);

    /// A record of exactly the class `T` needs no "$type". Numbers, flags and texts convert into each other.
    template <class T>
    static T JSONDeserialize(std::string_view text) {
        return As<T>(JSONDeserialize(text));
    }

    template <class T>
    static T As(const engine::Json& json) {
        T value{};
        Read(engine::ValueOf(value), json);
        return value;
    }

    static std::string Write(const engine::Value& value);
    static void Read(const engine::Value& value, const engine::Json& json);
    /// What "$type" says for a value of this shape.
    static std::string TypeName(const engine::ValueType& type);
};

}  // namespace Game::GlobalComponent
