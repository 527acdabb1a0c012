#pragma once

#include "engine/engine.hpp"
#include "game/shop/items/items_types.hpp"

enum class PanelAction { Open, Close };

/// Wants to know when the panel of an item kind opens or closes.
class EventWaiting {
public:
    virtual ~EventWaiting() = default;
    virtual void Notify(Game::Items::ItemsTypes type, PanelAction action) = 0;
};

/// The waiters of each item kind. A waiter removes itself before it is destroyed.
class EventAdministrator {
public:
    static void AddWaiting(EventWaiting& waiter, Game::Items::ItemsTypes type) {
        (*allWaitings)[type].push_back(&waiter);
    }
    static void RemoveWaiting(EventWaiting& waiter, Game::Items::ItemsTypes type) {
        engine::RemoveFirst((*allWaitings)[type], &waiter);
    }

    static void Notify(Game::Items::ItemsTypes type, PanelAction action) {
        for (EventWaiting* waiter : std::vector((*allWaitings)[type])) waiter->Notify(type, action);
    }

private:
    static inline engine::PerRun<std::map<Game::Items::ItemsTypes, std::vector<EventWaiting*>>> allWaitings;
};
