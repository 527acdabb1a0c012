/*
 * Ties a clip's channel to the live thing that it drives, and moves that thing's value in and out
 * as four numbers. The constructor does every lookup by name and throws where one fails, so that
 * reading and writing need only stored references and offsets. Both follow those references
 * without a check, so a caller must see that the binding is alive first.
 */
#include "engine/animation/binding.hpp"

namespace engine {
namespace {

using Shape = ValueType::Kind;

// Searches depth first: everything below one child comes before the next child.
Object* FindActiveBelow(const Object& root, std::string_view name) {
    for (const auto& child : root.ChildList()) {
        // Skipping a child skips all that lies below it, so a match has no inactive object between
        // it and the root.
        if (!child->Active() || child->Destroyed()) continue;
        if (child->Name() == name) return child.get();
        if (Object* found = FindActiveBelow(*child, name)) return found;
    }
    return nullptr;
}

/// Removes and returns the text before the first separator.
std::string_view TakeUpTo(std::string_view& text, char separator) {
    // Without a separator the whole text is taken. "Light.Color.r" gives "Light" and leaves
    // "Color.r"; a further "r" leaves nothing.
    const std::string_view first = text.substr(0, text.find(separator));
    // The minimum keeps the cut inside the text when no separator follows.
    text.remove_prefix(std::min(first.size() + 1, text.size()));
    return first;
}

Ref<Object> FindTarget(std::string_view path, Object& host, const Object& model) {
    if (path == ".") return host;
    // Only the first name is searched for at any depth. For "Arm/Hand/Tip", "Arm" may lie anywhere
    // below the model, and "Hand/Tip" is then a path from it.
    const Ref<Object> first = FindBelow(model, TakeUpTo(path, '/'));
    return first && !path.empty() ? first->FindChild(path) : first;
}

bool IsNumber(const ValueType& type) {
    return type.kind == Shape::Float || type.kind == Shape::Integer || type.kind == Shape::Bool;
}

float ReadNumber(const ValueType& type, const void* data) {
    if (type.kind == Shape::Integer) return static_cast<float>(type.getInteger(data));
    return type.kind == Shape::Bool ? *static_cast<const bool*>(data) : *static_cast<const float*>(data);
}

void WriteNumber(const ValueType& type, void* data, float number) {
    if (type.kind == Shape::Integer) type.setInteger(data, RoundToInt(number));
    if (type.kind == Shape::Bool) *static_cast<bool*>(data) = number >= 0.5f;
    if (type.kind == Shape::Float) *static_cast<float*>(data) = number;
}

/// The numbers of a value, or of the part of it that a dotted path names, with their offsets in the value.
std::vector<FieldInfo> NumbersIn(const ValueType& type, std::string_view path) {
    // A number with some path left over fails this test and ends in the throw below.
    if (IsNumber(type) && path.empty()) return {{.type = &type}};
    if (type.kind != Shape::Record) throw Error("not a number, vector or colour");
    // An exhausted path gives an empty name, which takes every field, so naming a record takes all
    // the numbers in it.
    const std::string_view wanted = TakeUpTo(path, '.');
    std::vector<FieldInfo> numbers;
    for (const FieldInfo& field : type.target->Fields()) {
        if (!wanted.empty() && field.name != wanted) continue;
        for (FieldInfo& number : NumbersIn(*field.type, path)) {
            // The inner offset counts from the nested record. A number at 4 in a record at 8 ends
            // up at 12.
            number.offset += field.offset;
            numbers.push_back(number);
        }
    }
    // A channel's value has room for four numbers.
    if (numbers.empty() || numbers.size() > 4) throw Error("not one to four numbers");
    return numbers;
}

}  // namespace

Ref<Object> FindBelow(const Object& root, std::string_view name) {
    Object* active = FindActiveBelow(root, name);
    return active ? active : root.FindDescendant(name);
}

Binding::Binding(const AnimationChannel& channel, Object& host, const Object& model)
    : kind_(channel.kind), object_(FindTarget(channel.object, host, model)) {
    if (!object_) throw Error("no such object");
    if (kind_ == AnimationChannel::Kind::Member) FindMember(channel.property);
}

void Binding::FindMember(std::string_view path) {
    component_ = object_->Find(*TypeInfo::Named(TakeUpTo(path, '.')));
    if (!component_) throw Error("no such component");
    const std::string_view name = TakeUpTo(path, '.');
    field_ = component_->Class().FindField(name);
    property_ = field_ ? nullptr : component_->Class().FindProperty(name);
    // A property without a setter is refused here, since writing calls it.
    if (!field_ && !(property_ && property_->set.thunk)) throw Error("no such member");
    numbers_ = NumbersIn(field_ ? *field_->type : *property_->get.result, path);
}

Value Binding::Member() const {
    void* instance = Instance::Of(*component_).data;
    return field_ ? Value(*field_->type, field_->In(instance)) : property_->get.Call(instance);
}

Vec4 Binding::ReadFrom(const Value& member) const {
    Vec4 value;
    for (int axis = 0; axis < Count(numbers_); ++axis) {
        value[axis] = ReadNumber(*numbers_[axis].type, numbers_[axis].In(member.Data()));
    }
    return value;
}

Vec4 Binding::Read() const {
    using enum AnimationChannel::Kind;
    if (kind_ == Position) return {object_->LocalPosition(), 0};
    if (kind_ == Rotation) return ToChannelValue(object_->LocalRotation());
    if (kind_ == Scale) return {object_->LocalScale(), 0};
    // Reads as 0 or 1. Writing compares with a half, so a blend switches the object halfway.
    if (kind_ == Active) return Vec4(object_->Active());
    return ReadFrom(this->Member());
}

void Binding::Write(Vec4 value) const {
    using Part = AnimationChannel::Kind;
    switch (kind_) {
        case Part::Rotation: return object_->SetLocalRotation(ToRotation(value));
        case Part::Position: return object_->SetLocalPosition(Vec3(value));
        case Part::Scale: return object_->SetLocalScale(Vec3(value));
        case Part::Active: return object_->SetActive(value.x >= 0.5f);
        case Part::Member: return WriteMember(value);
    }
}

void Binding::WriteMember(Vec4 value) const {
    const Value member = Member();
    // Taken before the loop, because for a field the loop writes straight into the component.
    const Vec4 before = ReadFrom(member);
    for (int axis = 0; axis < Count(numbers_); ++axis) {
        WriteNumber(*numbers_[axis].type, numbers_[axis].In(member.Data()), value[axis]);
    }
    // Compares what was stored, after rounding. An integer 2 that is sent 2.4 stays 2, and neither
    // the setter nor the component hears of it.
    if (ReadFrom(member) == before) return;
    // The numbers of a property went into a copy, which reaches the component only through the
    // setter.
    if (property_) property_->set.Call(Instance::Of(*component_).data, {&member, 1});
    component_->OnFieldsChanged();
}

}  // namespace engine
