#pragma once

// The tests' precompiled header.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/engine.hpp"
