/*
 * Keeps screen marks on the nearest candidates by repeating a search at intervals.
 * `SearchProcessing` drives any process: `Init` sets it up, physics steps repeat it and
 * destruction releases it, so `process` must be assigned before `Init`. `MarkSearch` creates its
 * marks once and afterwards only changes their targets.
 */
#include "game/foundation/utilities/search_process.hpp"

#include "game/character/riding/player_interactions_manager.hpp"
#include "game/ui/marks/ui_mark_manager.hpp"

using namespace engine;

void MarkSearch::Initialize() {
    const auto manager = Game::UI::UIMarkManager::Instance();
    if (!manager) return;
    for (int i = 0; i < countMarks; ++i) marks.push_back(manager->AddDinamicMark(nullptr, markType));
}

void MarkSearch::Processing() {
    nearest = Candidates();
    if (!nearest.empty()) {
        const Vec3 player = Game::Character::PlayerInteractionsManager::Instance()->GetPlayerPosition();
        std::stable_sort(nearest.begin(), nearest.end(), [&](const Ref<Object>& a, const Ref<Object>& b) {
            // Squared distances sort the same way as real ones and need no root.
            return LengthSquared(a->Position() - player) < LengthSquared(b->Position() - player);
        });
    }
    // Pads with empty references, so surplus marks lose their old targets: 3 candidates for 10
    // marks leave 7 empty.
    nearest.resize(std::max(0, countMarks));
    for (std::size_t i = 0; i < marks.size() && i < nearest.size(); ++i) {
        if (marks[i]) marks[i]->SetTarget(nearest[i]);
    }
}

void MarkSearch::Release() {
    const auto manager = Game::UI::UIMarkManager::Instance();
    for (const auto& mark : marks) {
        if (manager) manager->RemoveDinamicMarks(mark);
    }
    marks.clear();
}

REGISTER_TYPE(SearchProcessing);

void SearchProcessing::Init() {
    isInit = true;
    process->Initialize();
}

void SearchProcessing::OnStep() {
    // Before `Init` there may be no process to run.
    if (isInit) updateProcess.ProceedOnFixedUpdate();
}

void SearchProcessing::OnDestroy() {
    if (isInit) process->Release();
}
