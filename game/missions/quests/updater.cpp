/*
 * Calls its waiters once per `Update` and puts removals off to the end of it, so that waiters may
 * come and go while others run.
 */
#include "game/missions/quests/updater.hpp"

using namespace engine;

void Updater::AddWaiting(Waiter waiter) {
    // A task that is left and entered again within one frame stays.
    RemoveFirst(*forDelete, waiter);
    AddOnce(*allWaitings, waiter);
}

void Updater::RemoveWaiting(Waiter waiter) {
    if (Contains(*allWaitings, waiter)) AddOnce(*forDelete, waiter);
}

void Updater::Update() {
    // A copy is walked, since a waiter may add others; those get their first call in the next
    // update.
    for (const Waiter& waiter : std::vector(*allWaitings)) {
        if (waiter && !Contains(*forDelete, waiter)) waiter->UpdateWaiter();
    }
    for (const Waiter& waiter : std::exchange(*forDelete, {})) RemoveFirst(*allWaitings, waiter);
}

void Updater::Clear() {
    allWaitings->clear();
    forDelete->clear();
}
