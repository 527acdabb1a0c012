#pragma once

#include "engine/engine.hpp"
#include "game/shop/items/items_types.hpp"

namespace Game::GlobalComponent::Qwest {

enum class PanelStatus { Open, Close, Undefined };

/// The last status of each panel, by name, for the whole run.
class UIPanelStateStore {
public:
    static UIPanelStateStore& Instance() { return *instance; }

    PanelStatus GetPanelStatus(const std::string& name) const;
    void ChangePanelStatus(const std::string& name, PanelStatus status) { PanelStatuses[name] = status; }

private:
    static inline engine::PerRun<UIPanelStateStore> instance;

    std::map<std::string, PanelStatus> PanelStatuses;
};

/// Tells listeners of changes of panel.
class UIEventManager {
public:
    static UIEventManager& Instance() { return *instance; }

    /// Records the panel as closed, even though it has just been opened.
    void OnMenuPanelActionEvent(const std::string& name);
    void OnItemPanelActionEvent(Items::ItemsTypes itemType, PanelStatus status) {
        ItemPanelActionEvent(itemType, status);
    }

    engine::Signal<const std::string&> MenuPanelActionEvent;
    engine::Signal<Items::ItemsTypes, PanelStatus> ItemPanelActionEvent;

private:
    static inline engine::PerRun<UIEventManager> instance;
};

}  // namespace Game::GlobalComponent::Qwest
