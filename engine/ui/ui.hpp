#pragma once

// The whole interface layer in one include. docs/interface.md explains it.

#include "engine/ui/controls.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/layouts.hpp"
#include "engine/ui/scroll_view.hpp"
