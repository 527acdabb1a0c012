#pragma once

// The engine's core in one include. It is also the precompiled header, so the other layers stay out of it.

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/assets/asset.hpp"
#include "engine/assets/pack.hpp"
#include "engine/core/color.hpp"
#include "engine/core/curve.hpp"
#include "engine/core/lists.hpp"
#include "engine/core/log.hpp"
#include "engine/core/math.hpp"
#include "engine/core/random.hpp"
#include "engine/core/text.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/call_list.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/layers.hpp"
#include "engine/scene/run.hpp"
#include "engine/scene/scenes.hpp"
