// How content writes the core's small value types.

#include "engine/assets/pack.hpp"
#include "engine/core/curve.hpp"
#include "engine/core/describe.hpp"
#include "engine/core/values.hpp"

namespace engine {
namespace {

/// One number stands for all components; a list must give each of them.
template <class Vector>
bool ReadVector(Vector& vector, const Json& json, ValueReader&) {
    // A list is only checked for its length here. Returning false then leaves it, like an object,
    // to the reader of the fields.
    if (json.IsArray() && json.AsArray().size() != Vector::length())
        detail::ThrowWrongLength(Vector::length(), json.AsArray().size());
    if (json.IsNumber()) vector = Vector(json.AsFloat());
    return json.IsNumber();
}

bool ReadEulerAngles(Quat& rotation, const Json& json, ValueReader& reader) {
    // Four numbers are the quaternion's own components and go to the reader of the fields. Any
    // other list is taken as Euler angles and read as a Vec3, so it must have three.
    if (!json.IsArray() || json.AsArray().size() == 4) return false;
    rotation = FromEuler(reader.Read<Vec3>(json));
    return true;
}

bool ReadColorName(Color& color, const Json& json, ValueReader&) {
    // Every string is handled here, and an unknown name throws in ColorNamed rather than falling
    // back to the fields.
    if (json.IsString()) color = Pack::ColorNamed(json.AsString());
    return json.IsString();
}

bool ReadCurvePoints(Curve& curve, const Json& json, ValueReader& reader) {
    // The number 0.5 becomes the single point (0, 0.5). Both short forms leave smooth and loop as
    // they were, so only an object can set them.
    if (json.IsNumber()) curve.points = {{0, json.AsFloat()}};
    if (json.IsArray()) curve.points = reader.Read<std::vector<Vec2>>(json);
    return json.IsNumber() || json.IsArray();
}

template <class T>
Type<T> Described(const char* name) {
    Type<T> type;
    type.StoredName(name);
    return type;
}

// The constant is there for its initializer, which hands the descriptions to Register as the
// program starts; its value is not used.
[[maybe_unused]] const bool registered = TypeBuilder::Register([] {
    Described<Vec2>("engine.Vec2").Field("x", &Vec2::x).Field("y", &Vec2::y).ReadBy<ReadVector<Vec2>>();
    Described<Vec3>("engine.Vec3")
        .Field("x", &Vec3::x)
        .Field("y", &Vec3::y)
        .Field("z", &Vec3::z)
        .ReadBy<ReadVector<Vec3>>();
    Described<Vec4>("engine.Vec4")
        .Field("x", &Vec4::x)
        .Field("y", &Vec4::y)
        .Field("z", &Vec4::z)
        .Field("w", &Vec4::w)
        .ReadBy<ReadVector<Vec4>>();
    Described<Quat>("engine.Quat")
        .Field("x", &Quat::x)
        .Field("y", &Quat::y)
        .Field("z", &Quat::z)
        .Field("w", &Quat::w)
        .ReadBy<ReadEulerAngles>();
    Type<Color>()
        .Field("r", &Color::r)
        .Field("g", &Color::g)
        .Field("b", &Color::b)
        .Field("a", &Color::a)
        .ReadBy<ReadColorName>();
    // These three have no short form and are read by their fields.
    Type<Rect>().Field("x", &Rect::x).Field("y", &Rect::y).Field("width", &Rect::width).Field("height", &Rect::height);
    Type<Bounds>().Field("min", &Bounds::min).Field("max", &Bounds::max);
    Type<Ray>().Field("origin", &Ray::origin).Field("direction", &Ray::direction);
    Type<Curve>()
        .Field("points", &Curve::points)
        .Field("smooth", &Curve::smooth)
        .Field("loop", &Curve::loop)
        .ReadBy<ReadCurvePoints>();
});

}  // namespace
}  // namespace engine
