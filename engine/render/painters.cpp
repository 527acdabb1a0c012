/*
 * Constructors of namespace-scope objects register paint functions here, and `PaintAll` later
 * calls them with the batches of a picture.
 */
#include "engine/render/painters.hpp"

namespace engine {

namespace {

// A static inside a function is made on first use, so it exists before whichever constructor
// registers first.
std::multimap<int, void (*)(ScreenBatches&)>& ScreenPainters() {
    // Painters of equal order keep the order in which they were added.
    static std::multimap<int, void (*)(ScreenBatches&)> byOrder;
    return byOrder;
}

std::vector<void (*)(WorldBatches&)>& WorldPainters() {
    static std::vector<void (*)(WorldBatches&)> painters;
    return painters;
}

}  // namespace

ScreenPainter::ScreenPainter(void (*paint)(ScreenBatches&), int order) { ScreenPainters().emplace(order, paint); }

void ScreenPainter::PaintAll(ScreenBatches& batches) {
    for (const auto& painter : ScreenPainters()) Guarded(nullptr, [&] { painter.second(batches); });
}

WorldPainter::WorldPainter(void (*paint)(WorldBatches&)) { WorldPainters().push_back(paint); }

void WorldPainter::PaintAll(WorldBatches& batches) {
    for (const auto paint : WorldPainters()) Guarded(nullptr, [&] { paint(batches); });
}

}  // namespace engine
