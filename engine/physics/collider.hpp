#pragma once

#include "engine/engine.hpp"

namespace engine {

class Body;
class Mesh;
namespace simulation {
class Shape;
struct Proxy;
}  // namespace simulation

/// How a collider rubs and bounces. Two surfaces take the mean of their frictions, but zero wins; and the greater
/// bounce.
class Surface final : public Asset {
public:
    static void Describe(Type<Surface>& type);
    static constexpr float kUsualFriction = 0.6f;

    float Friction = kUsualFriction;
    /// The share of the speed of an impact that is given back.
    float Bounce = 0;
};

/// A shape that is solid or a trigger. It belongs to the nearest body at or above it, and without one is scenery.
/// Its figures are in its object's space and scale with it. Every change is seen by the next query.
class Collider : public Component {
public:
    static void Describe(Type<Collider>& type);

    Collider();
    ~Collider() override;

    /// None is a surface with the usual friction and no bounce.
    Ref<Surface> Material;

    bool IsTrigger() const { return trigger_; }
    void SetIsTrigger(bool trigger);
    Vec3 Center() const { return center_; }
    void SetCenter(Vec3 center) { Change(center_, center); }

    Ref<Body> AttachedBody() const;
    /// These two also work while it is disabled.
    Bounds WorldBounds() const;
    /// The point itself where that is inside.
    Vec3 NearestPoint(Vec3 worldPoint) const;

    void OnFieldsChanged() override;

protected:
    template <class T>
    void Change(T& figure, T value) {
        if (figure == value) return;
        figure = value;
        OnFieldsChanged();
    }

private:
    friend struct simulation::Proxy;

    /// Its shape about its centre, at this world scale.
    virtual std::unique_ptr<simulation::Shape> MakeShape(Vec3 scale) const = 0;

    void OnEnable() final;
    void OnDisable() final;
    void OnPlaceChanged() final;
    void OnPoseChanged() final;
    std::unique_ptr<simulation::Shape> PlacedShape() const;

    bool trigger_ = false;
    Vec3 center_;
    std::unique_ptr<simulation::Proxy> proxy_;
};

/// A box along its object's axes.
class BoxCollider final : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);

    Vec3 Size() const { return size_; }
    void SetSize(Vec3 size) { Change(size_, size); }

private:
    std::unique_ptr<simulation::Shape> MakeShape(Vec3 scale) const override;

    Vec3 size_ = kOne;
};

/// A ball, which takes the greatest of its object's scales.
class SphereCollider final : public Collider {
public:
    static void Describe(Type<SphereCollider>& type);

    float Radius() const { return radius_; }
    void SetRadius(float radius) { Change(radius_, radius); }

private:
    std::unique_ptr<simulation::Shape> MakeShape(Vec3 scale) const override;

    float radius_ = 0.5f;
};

enum class CapsuleAxis { X, Y, Z };

/// A cylinder with round ends, which its height includes.
class CapsuleCollider final : public Collider {
public:
    static void Describe(Type<CapsuleCollider>& type);

    float Radius() const { return radius_; }
    void SetRadius(float radius) { Change(radius_, radius); }
    float Height() const { return height_; }
    void SetHeight(float height) { Change(height_, height); }
    CapsuleAxis Axis() const { return axis_; }
    void SetAxis(CapsuleAxis axis) { Change(axis_, axis); }

private:
    std::unique_ptr<simulation::Shape> MakeShape(Vec3 scale) const override;

    float radius_ = 0.5f;
    float height_ = 2;
    CapsuleAxis axis_ = CapsuleAxis::Y;
};

/// The triangles of a mesh, for scenery, or its convex hull. Two sets of triangles never meet each other.
class MeshCollider final : public Collider {
public:
    static void Describe(Type<MeshCollider>& type);

    Ref<engine::Mesh> Mesh() const { return mesh_; }
    void SetMesh(Ref<engine::Mesh> mesh) { Change(mesh_, mesh); }
    bool Convex() const { return convex_; }
    void SetConvex(bool convex) { Change(convex_, convex); }

private:
    std::unique_ptr<simulation::Shape> MakeShape(Vec3 scale) const override;

    Ref<engine::Mesh> mesh_;
    bool convex_ = false;
};

}  // namespace engine
