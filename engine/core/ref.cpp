/*
 * Hands each Referable a slot in one shared table and a generation number, which together form its
 * identity. A reference finds its target only while both generations agree, so a reused slot does
 * not revive old references.
 */
#include "engine/core/ref.hpp"

#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/type_info.hpp"

namespace engine {
namespace {

constinit detail::RefSlot emptySlot{nullptr, 0};

struct SlotTable {
    std::vector<detail::RefSlot> slots{emptySlot};
    std::vector<std::uint32_t> vacant;
};

SlotTable& Table() {
    // Never destroyed, because statics that are referable may outlive it.
    static SlotTable& table = *new SlotTable;
    return table;
}

}  // namespace

constinit detail::RefSlot* detail::refSlots = &emptySlot;

void detail::ThrowEmptyRef(const std::type_info& type, bool wasSet) {
    throw Error("used a reference to {} that {}", TypeInfo::For(type).Name(), wasSet ? "was destroyed" : "is not set");
}

Referable::Referable() {
    SlotTable& table = Table();
    if (table.vacant.empty()) {
        table.vacant.push_back(static_cast<std::uint32_t>(table.slots.size()));
        table.slots.push_back({nullptr, 1});
        // Growing the vector may move the slots, so the shared pointer is renewed.
        detail::refSlots = table.slots.data();
    }
    identity_.index_ = table.vacant.back();
    table.vacant.pop_back();
    detail::RefSlot& slot = table.slots[identity_.index_];
    slot.target = this;
    identity_.generation_ = slot.generation;
}

Referable::~Referable() { DropReferences(); }

void Referable::DropReferences() {
    if (!identity_) return;
    // The raised generation also makes `identity_` test false, so a second call, as from the
    // destructor, returns early and the slot is not listed as vacant twice.
    detail::refSlots[identity_.index_] = {nullptr, identity_.generation_ + 1};
    Table().vacant.push_back(identity_.index_);
}

}  // namespace engine
