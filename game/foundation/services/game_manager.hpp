#pragma once

#include "game/foundation/services/service.hpp"

namespace Game::Managers {

/// The scene's general switches.
class GameManager final : public engine::Component {
public:
    static void Describe(engine::Type<GameManager>& type);
    static engine::Ref<GameManager> Instance() { return Service<GameManager>::Found(); }

    /// Lets the developers' listings reach the log.
    static inline engine::PerRun<bool> ShowDebugs;

    /// Killed characters drop energy instead of money and ammunition.
    bool IsTransformersGame = false;

private:
    void OnCreate() override { Service<GameManager>::RegisterFirst(this); }
};

}  // namespace Game::Managers
