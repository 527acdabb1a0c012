/*
 * Clones an object tree in two passes. The first builds the new objects and components and notes
 * each original beside its twin. The second copies component fields and swaps references into the
 * old tree for their twins, while references to anything outside it stay as they are. Object::Copy
 * then places the clone, settles its pose and calls Refresh last.
 */
#include "engine/core/values.hpp"
#include "engine/scene/lifecycle.hpp"

namespace engine {
namespace {

/// Copies components' fields so that references into the original tree point into the copy.
class TreeCopier final : public ValueCopier {
public:
    void Pair(const Referable& original, const Referable& copy) { twins_.emplace_back(&original, &copy); }

    void PairComponents(const Component& original, Component& copy) {
        Pair(original, copy);
        components_.emplace_back(&original, &copy);
    }

    void CopyAllFields() {
        // Remap searches by bisection, so the pairs must be sorted before the first field is
        // copied and none may be added afterwards.
        std::sort(twins_.begin(), twins_.end());
        for (const auto& [original, copy] : components_) {
            // dynamic_cast to void gives the address of the most derived object, which is the one
            // that Class() describes.
            CopyFields(original->Class(), dynamic_cast<const void*>(original), dynamic_cast<void*>(copy));
        }
    }

private:
    AnyRef Remap(AnyRef reference) override {
        // The search may stop at a larger key or at the end, so the key found is still compared.
        const auto twin = std::lower_bound(twins_.begin(), twins_.end(), std::pair(reference, AnyRef()));
        return twin != twins_.end() && twin->first == reference ? twin->second : reference;
    }

    std::vector<std::pair<AnyRef, AnyRef>> twins_;
    std::vector<std::pair<const Component*, Component*>> components_;
};

Object& PlaceCopy(const Object& original, Ref<Object> parent) {
    std::unique_ptr<Object> copy = Lifecycle::Duplicate(original);
    copy->SetName(original.Name() + "(Clone)");
    return Lifecycle::Place(std::move(copy), parent.Get(), &Lifecycle::Get().scenes.front());
}

}  // namespace

std::unique_ptr<Object> Lifecycle::Duplicate(const Object& root) {
    TreeCopier copier;
    const auto duplicate = [&](const auto& self, const Object& original) -> std::unique_ptr<Object> {
        std::unique_ptr<Object> copy = NewObject(original.name_);
        copier.Pair(original, *copy);
        copy->tag_ = original.tag_;
        copy->layer_ = original.layer_;
        copy->active_ = original.active_;
        copy->localPosition_ = original.localPosition_;
        copy->localRotation_ = original.localRotation_;
        copy->localScale_ = original.localScale_;
        for (const auto& component : original.components_) {
            // A skipped component or child gets no twin, so a field that refers to it goes on
            // pointing at the original.
            if (component->removed_) continue;
            Component& twin = NewComponent(*copy, *component->type_);
            twin.enabled_ = component->enabled_;
            copier.PairComponents(*component, twin);
        }
        for (const auto& child : original.children_) {
            if (!child->destroyed_) Place(self(self, *child), copy.get(), nullptr);
        }
        return copy;
    };
    std::unique_ptr<Object> copy = duplicate(duplicate, root);
    // Waits for the whole tree, as a component of the first child may refer to the last one.
    copier.CopyAllFields();
    return copy;
}

Ref<Object> Object::Copy(Ref<Object> parent) const {
    Object& copy = PlaceCopy(*this, parent);
    // The local pose was copied. Under a new parent it is kept as it is, but without one it would
    // be taken for a world pose. An original at local (1, 0, 0) below a plain parent at (5, 0, 0)
    // needs its copy at (6, 0, 0).
    if (!parent) copy.SetPose(Position(), Rotation());
    Lifecycle::Get().Refresh(copy);
    return copy;
}

Ref<Object> Object::Copy(Vec3 position, Quat rotation, Ref<Object> parent) const {
    Object& copy = PlaceCopy(*this, parent);
    copy.SetPose(position, rotation);
    Lifecycle::Get().Refresh(copy);
    return copy;
}

}  // namespace engine
