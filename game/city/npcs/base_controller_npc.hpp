#pragma once

#include "engine/engine.hpp"

namespace engine {
class Animator;
}

namespace Game::Enemy {

class BaseNPC;

/// The pooled mind of a non-player character. It hangs under the character while it is in charge.
class BaseControllerNPC : public engine::Component {
public:
    static void Describe(engine::Type<BaseControllerNPC>& type);

    virtual void Init(engine::Ref<BaseNPC> controlledNPC);
    virtual void DeInit();

    bool IsInited() const { return isInited; }

    /// Holds the graph that the character plays under this controller.
    engine::Ref<engine::Animator> AnimatorWithController;
    engine::Ref<BaseNPC> CurrentControlledNpc;

private:
    bool isInited = false;
};

}  // namespace Game::Enemy
