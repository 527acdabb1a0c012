/*
 * Runs queued callbacks oldest first, a limited number per frame: at 5, twelve take three frames.
 */
#include "game/foundation/services/main_thread_executer.hpp"

namespace Game::GlobalComponent {

DESCRIBE(MainThreadExecuter) { FIELDS(RunsPerFrame); }

void MainThreadExecuter::OnCreate() {
    Service<MainThreadExecuter>::RegisterFirst(this) ? Host().KeepAcrossScenes() : Host().Destroy();
}

void MainThreadExecuter::OnFrame() {
    for (int run = 0; run < RunsPerFrame && !runnables.empty(); ++run) {
        // Removed before it runs, so a callback that throws is not run again.
        const Runnable oldest = std::move(runnables.front());
        runnables.pop_front();
        oldest();
    }
}

}  // namespace Game::GlobalComponent
