#pragma once

#include "engine/animation/clip.hpp"

namespace engine {

/// The first object of this name below `root`, an active one if there is any.
Ref<Object> FindBelow(const Object& root, std::string_view name);

/// A channel tied to the object or component that it drives for one animator.
class Binding {
public:
    /// Throws when the object, component or member is missing, or is nothing that a clip can drive.
    Binding(const AnimationChannel& channel, Object& host, const Object& model);

    /// False once what it drives has been freed.
    bool Alive() const { return object_ && (kind_ != AnimationChannel::Kind::Member || component_); }
    Object& Target() const { return *object_; }
    AnimationChannel::Kind Kind() const { return kind_; }

    Vec4 Read() const;
    void Write(Vec4 value) const;

private:
    void FindMember(std::string_view path);
    /// The field in place, or a copy of the property.
    Value Member() const;
    Vec4 ReadFrom(const Value& member) const;
    void WriteMember(Vec4 value) const;

    AnimationChannel::Kind kind_;
    Ref<Object> object_;
    Ref<Component> component_;
    const FieldInfo* field_ = nullptr;
    const PropertyInfo* property_ = nullptr;
    /// The numbers inside the member.
    std::vector<FieldInfo> numbers_;
};

}  // namespace engine
