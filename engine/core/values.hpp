#pragma once

#include <map>

#include "engine/core/log.hpp"
#include "engine/core/value_types.hpp"

namespace engine {

/// A failure that knows where in a file it happened: "cars/taxi: Wheels/Left: Wheel.Radius: expected a number".
class ContentError : public Error {
public:
    using Error::Error;
};

/// Runs `work`, and puts `place` in front of the message of whatever it throws.
template <class Work>
decltype(auto) Within(std::string_view place, Work&& work) {
    try {
        return work();
    } catch (const std::exception& error) {
        throw ContentError("{}: {}", place, error.what());
    }
}

/// Reads described values from content. Anything unknown or of the wrong kind throws; members left out keep their
/// values.
///
/// A record is an object of its fields, or an array of them in order. A shared record may name a derived class with
/// "$type", and be given an "$id" by which a later `{"$ref": id}` shares it. Enumerations go by member name.
class ValueReader {
public:
    virtual ~ValueReader() = default;

    /// Every value, however deep, passes through here.
    virtual void Read(const Value& value, const Json& json);
    void ReadFields(Instance instance, const Json& json);

    template <class T>
    T Read(const Json& json) {
        T value{};
        Read(ValueOf(value), json);
        return value;
    }

    /// What a reference's text names. This base knows none.
    virtual AnyRef Resolve(const std::string& text, const TypeInfo& wanted);

private:
    void ReadRecord(Instance instance, const Json& json);
    void ReadShared(const Value& value, const Json& json);
    void ReadMap(const Value& value, const Json& json);

    std::map<std::string, SharedInstance> sharedById_;
};

/// Copies described values deeply. Records that were shared within what is copied are shared within the copy.
class ValueCopier {
public:
    virtual ~ValueCopier() = default;

    void Copy(const ValueType& type, const void* from, void* to);
    void CopyFields(const TypeInfo& type, const void* from, void* to);

protected:
    /// What a reference becomes in the copy. This base leaves it as it is.
    virtual AnyRef Remap(AnyRef reference) { return reference; }

private:
    std::map<const void*, SharedInstance> copies_;
};

/// The stored fields of a value in the form that `ValueReader` reads. References and repeats within a cycle give null.
Json ToJson(const Value& value);

}  // namespace engine
