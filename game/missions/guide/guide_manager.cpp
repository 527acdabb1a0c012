#include "game/missions/guide/guide_manager.hpp"

DESCRIBE(GuideManager) { FIELDS(transformationBtn); }
