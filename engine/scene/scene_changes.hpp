#pragma once

namespace engine {

/// Carries out the loads and unloads that are due. Throws when a scene is damaged, leaving the old one as it was.
void ApplySceneChanges();

}  // namespace engine
