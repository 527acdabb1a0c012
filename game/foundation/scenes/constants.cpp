/*
 * Keeps the screen awake from the moment the shared state is constructed.
 */
#include "game/foundation/scenes/constants.hpp"

#include "engine/os/device.hpp"

MApplication::MApplication() { engine::Device::KeepAwake(true); }
