#include "game/foundation/utilities/search_process.hpp"

#include "game/character/riding/player_interactions_manager.hpp"

using namespace engine;

void MarkSearch::Initialize() {
    // TODO(ui): make countMarks marks of markType without a target, through UIMarkManager's AddDinamicMark
}

void MarkSearch::Processing() {
    nearest = Candidates();
    if (!nearest.empty()) {
        const Vec3 player = Game::Character::PlayerInteractionsManager::Instance()->GetPlayerPosition();
        std::stable_sort(nearest.begin(), nearest.end(), [&](const Ref<Object>& a, const Ref<Object>& b) {
            return LengthSquared(a->Position() - player) < LengthSquared(b->Position() - player);
        });
    }
    nearest.resize(std::max(0, countMarks));
    // TODO(ui): each mark takes the entry of `nearest` at its index as its target
}

void MarkSearch::Release() {
    // TODO(ui): UIMarkManager's RemoveDinamicMarks, if the manager still exists
}

REGISTER_TYPE(SearchProcessing);

void SearchProcessing::Init() {
    isInit = true;
    process->Initialize();
}

void SearchProcessing::OnStep() {
    if (isInit) updateProcess.ProceedOnFixedUpdate();
}

void SearchProcessing::OnDestroy() {
    if (isInit) process->Release();
}
