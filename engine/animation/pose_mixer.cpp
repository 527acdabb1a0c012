/*
 * Blends the clips of an animation graph into one pose, held as one slot for each bound channel.
 * AddLayer is called for the layers in order: it gathers weighted sums into the slots, then folds
 * them into the values that earlier layers left. Write sends the result to the objects and resets
 * the slots for the next update. Restore puts back the values found at binding.
 */
#include "engine/animation/pose_mixer.hpp"

namespace engine {
namespace {

constexpr int kMissing = -1;
constexpr int kNotLookedFor = -2;

/// `value`, or for a rotation its equal opposite where that is nearer to `other`.
Vec4 AlignedWith(Vec4 value, Vec4 other, const Binding& binding) {
    // A rotation and its negative turn the same way, but half of one plus half of the other would
    // sum to zero.
    return binding.Kind() == AnimationChannel::Kind::Rotation && glm::dot(value, other) < 0 ? -value : value;
}

bool IsAtOrBelow(const Object& object, const std::vector<std::string>& names) {
    return Contains(names, object.Name()) || (object.Parent() && IsAtOrBelow(*object.Parent(), names));
}

}  // namespace

PoseMixer::PoseMixer(const AnimationGraph& graph, Object& host, Object& model)
    : graph_(graph), host_(host), model_(model) {
    // The channels are bound first, because RotationSlotOf only searches slots that exist.
    for (const int channel : graph.channels) SlotOf(channel);
    for (const AnimationGraph::Layer& layer : graph.layers) {
        const Ref<Object> bone = layer.steadyBone.empty() ? nullptr : FindBelow(model, layer.steadyBone);
        steadyByLayer_.push_back(bone ? Steady{RotationSlotOf(bone.Get()), RotationSlotOf(bone->Parent().Get())}
                                      : Steady{});
    }
}

int PoseMixer::SlotOf(int channel) {
    if (channel >= Count(slotByChannel_)) slotByChannel_.resize(channel + 1, kNotLookedFor);
    int& slot = slotByChannel_[channel];
    // A failed binding is stored as kMissing, so the warning comes once for each channel and
    // mixer.
    if (slot == kNotLookedFor) slot = Bind(AnimationChannel::WithId(channel));
    return slot;
}

int PoseMixer::Bind(const AnimationChannel& channel) {
    try {
        const Binding binding(channel, host_, *model_);
        slots_.push_back({binding, LayersReaching(binding.Target()), binding.Read(), binding.Read()});
        return Count(slots_) - 1;
    } catch (const Error& error) {
        Log::Warning("{}: cannot animate {} of {}: {}", host_.Path(), channel.property, channel.object, error.what());
        return kMissing;
    }
}

int PoseMixer::RotationSlotOf(const Object* object) const {
    const auto found = std::ranges::find_if(slots_, [&](const Slot& slot) {
        return &slot.binding.Target() == object && slot.binding.Kind() == AnimationChannel::Kind::Rotation;
    });
    return found == slots_.end() ? kMissing : static_cast<int>(found - slots_.begin());
}

std::uint32_t PoseMixer::LayersReaching(const Object& target) const {
    std::uint32_t layers = 0;
    for (int layer = 0; layer < Count(graph_.layers); ++layer) {
        const std::vector<std::string>& mask = graph_.layers[layer].mask;
        if (mask.empty() || IsAtOrBelow(target, mask)) layers |= 1U << layer;
    }
    return layers;
}

void PoseMixer::Gather(const ClipShare& share) {
    for (const AnimationTrack& track : share.clip->Tracks()) {
        const int index = SlotOf(track.channel);
        if (index == kMissing) continue;
        // Taken only after SlotOf, which may add a slot and move the others in memory.
        Slot& slot = slots_[index];
        slot.sum += AlignedWith(track.At(share.phase), slot.sum, slot.binding) * share.weight;
        slot.weight += share.weight;
    }
}

void PoseMixer::CancelParentTurn(Steady steady) {
    if (steady.bone == kMissing || steady.parent == kMissing) return;
    Slot& bone = slots_[steady.bone];
    const Slot& parent = slots_[steady.parent];
    if (bone.weight <= 0 || parent.weight <= 0) return;
    // The turn that the layer's own parent and bone would give together. Taking out the parent's
    // value from the earlier layers keeps the bone facing that way whatever they did to the
    // parent. The weight then makes the result a weighted sum again, as AddLayer expects.
    const Quat wanted = ToRotation(parent.sum) * ToRotation(bone.sum);
    bone.sum = ToChannelValue(Inverse(ToRotation(parent.value)) * wanted) * bone.weight;
}

void PoseMixer::AddLayer(int layer, std::span<const ClipShare> clips) {
    if (clips.empty()) return;
    for (const ClipShare& share : clips) Gather(share);
    CancelParentTurn(steadyByLayer_[layer]);
    for (Slot& slot : slots_) {
        if (slot.weight > 0 && (slot.layers >> layer & 1) != 0) {
            // With a value of 10 and one clip of 30 at weight 0.25, this gives 10 * 0.75 + 7.5 =
            // 15.
            slot.value = AlignedWith(slot.value, slot.sum, slot.binding) * (1 - slot.weight) + slot.sum;
            slot.driven = true;
        }
        // Cleared for masked slots too, or their sums would leak into the next layer.
        slot.sum = {};
        slot.weight = 0;
    }
}

void PoseMixer::Write() {
    for (Slot& slot : slots_) {
        broken_ = broken_ || !slot.binding.Alive();
        // A slot that has just stopped being driven is written once more, now with its rest value.
        if ((slot.driven || slot.wasDriven) && slot.binding.Alive()) slot.binding.Write(slot.value);
        slot.wasDriven = std::exchange(slot.driven, false);
        slot.value = slot.rest;
    }
}

void PoseMixer::Restore() const {
    for (const Slot& slot : slots_) {
        if (slot.wasDriven && slot.binding.Alive() && slot.binding.Target().IsUnder(host_))
            slot.binding.Write(slot.rest);
    }
}

}  // namespace engine
