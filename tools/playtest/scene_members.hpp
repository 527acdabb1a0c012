#pragma once

#include "engine/engine.hpp"

namespace Playtest {

/// Describes what scripts can ask of any object or component, beside the members of its own class.
struct SceneMembers {
    static void Describe(engine::Type<SceneMembers>& type);

    /// Empty once the object or component is gone.
    engine::Ref<engine::Object> object;
};

}  // namespace Playtest
