#include "engine/core/per_run.hpp"

#include <vector>

namespace engine::detail {
namespace {

struct Reset {
    void (*reset)(void*);
    void* state;
};

std::vector<Reset>& Resets() {
    static std::vector<Reset> resets;
    return resets;
}

}  // namespace

void AtRunEnd(void (*reset)(void*), void* state) { Resets().push_back({reset, state}); }

void ResetRunState() {
    // A destructor may bring another static back into use, which then joins the list.
    while (!Resets().empty()) {
        const Reset last = Resets().back();
        Resets().pop_back();
        last.reset(last.state);
    }
}

}  // namespace engine::detail
