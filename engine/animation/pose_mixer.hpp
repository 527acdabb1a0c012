#pragma once

#include "engine/animation/binding.hpp"
#include "engine/animation/graph.hpp"

namespace engine {

/// A clip's share in a layer's pose.
struct ClipShare {
    const AnimationClip* clip = nullptr;
    float weight = 0;
    float phase = 0;
};

/// Blends clips layer by layer and writes the result to an animator's objects.
///
/// What no playing clip drives goes back to the value that it had when it was bound, and is then left alone.
class PoseMixer {
public:
    PoseMixer(const AnimationGraph& graph, Object& host, Object& model);

    /// Whether some of the objects that it drove have been freed.
    bool Broken() const { return broken_; }

    /// Lays a layer over those before it. Where the weights sum to less than 1, they show through.
    void AddLayer(int layer, std::span<const ClipShare> clips);
    void Write();
    /// Puts back the values that it found, on what is still below the animator.
    void Restore() const;

private:
    struct Slot {
        Binding binding;
        /// A bit for each layer whose mask lets it through.
        std::uint32_t layers = 0;
        Vec4 rest;
        Vec4 value;
        bool driven = false;
        bool wasDriven = false;
        /// The weighted sum over the layer that is being added.
        Vec4 sum;
        float weight = 0;
    };

    /// The rotation slots of a layer's steady bone and of its parent.
    struct Steady {
        int bone = -1;
        int parent = -1;
    };

    int SlotOf(int channel);
    int Bind(const AnimationChannel& channel);
    int RotationSlotOf(const Object* object) const;
    std::uint32_t LayersReaching(const Object& target) const;
    void Gather(const ClipShare& share);
    void CancelParentTurn(Steady steady);

    const AnimationGraph& graph_;
    Object& host_;
    Ref<Object> model_;
    std::vector<Slot> slots_;
    std::vector<int> slotByChannel_;
    std::vector<Steady> steadyByLayer_;
    bool broken_ = false;
};

}  // namespace engine
