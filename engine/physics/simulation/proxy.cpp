/*
 * Brings a proxy in line with its collider: ReadShape renews the shape, its world pose and its
 * bounds, while ReadPlace renews the layer and moves the proxy to the list of its nearest body.
 */
#include "engine/physics/simulation/proxy.hpp"

#include "engine/physics/simulation/motion.hpp"

namespace engine::simulation {

void Proxy::ReadShape() {
    constexpr float kScaleTolerance = 1e-5f;
    const Object& host = collider.Host();
    // Making a shape is kept for changed figures or scale; a mere move just sets the pose below.
    if ((changes & kFigures) || Distance(host.Scale(), scale) > kScaleTolerance) {
        scale = host.Scale();
        shape = collider.MakeShape(scale);
    }
    ++version;
    if (!shape) return;
    shape->pose = {host.PointToWorld(collider.Center()), host.Rotation()};
    bounds = shape->WorldBounds();
}

void Proxy::ReadPlace() {
    layer = collider.Host().Layer();
    meets = {Layers::MetBy(layer)};
    const Ref<Body> body = collider.AttachedBody();
    Motion* const nearest = body ? Motion::Of(*body) : nullptr;
    if (nearest == motion) return;
    // Must come before `motion` is overwritten, or the old body would keep this proxy in its list.
    LeaveBody();
    motion = nearest;
    if (motion) motion->proxies.push_back(this);
}

void Proxy::LeaveBody() {
    if (!motion) return;
    std::erase(motion->proxies, this);
    // Triggers add no mass, so the body's layout stands when one leaves.
    if (!trigger) motion->Reshape();
    motion = nullptr;
}

Motion* Proxy::Dynamic() const { return motion && motion->IsDynamic() ? motion : nullptr; }

Ref<Body> Proxy::AttachedBody() const { return motion ? &motion->body : nullptr; }

}  // namespace engine::simulation
