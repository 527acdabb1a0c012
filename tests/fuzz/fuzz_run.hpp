#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/engine.hpp"

/// What the readers under test need around them: one run on the default pack, for the whole of a fuzzing session,
/// with the log kept quiet. A damaged text may be logged; it may not crash, hang or throw past its reader.
inline engine::Run& FuzzRun() {
    static engine::Run* run = [] {
        engine::Log::SetSink([](engine::Log::Level, std::string_view) {});
        return new engine::Run(engine::RunOptions{{engine::Pack::ProgramFolder() + "/pack"}});
    }();
    return *run;
}

inline std::string_view FuzzText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}
