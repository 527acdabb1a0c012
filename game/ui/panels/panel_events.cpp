/*
 * Looks up stored panel statuses and passes menu panel changes on to listeners; a name never
 * recorded gives Undefined.
 */
#include "game/ui/panels/panel_events.hpp"

namespace Game::GlobalComponent::Qwest {

PanelStatus UIPanelStateStore::GetPanelStatus(const std::string& name) const {
    const auto found = PanelStatuses.find(name);
    return found == PanelStatuses.end() ? PanelStatus::Undefined : found->second;
}

void UIEventManager::OnMenuPanelActionEvent(const std::string& name) {
    // Stored before the signal goes out, so listeners that ask the store already see the new
    // status.
    UIPanelStateStore::Instance().ChangePanelStatus(name, PanelStatus::Close);
    MenuPanelActionEvent(name);
}

}  // namespace Game::GlobalComponent::Qwest
