/*
 * Passes each log line to one replaceable sink shared by the whole program, held in a
 * function-local static so that it exists before its first use.
 */
#include "engine/core/log.hpp"

#include <cstdio>
#include <utility>

namespace engine::Log {
namespace {

Sink& CurrentSink() {
    static Sink sink = [](Level level, std::string_view message) {
        if (level != Level::Info) fmt::print(stderr, "{}: {}\n", level == Level::Error ? "error" : "warning", message);
    };
    return sink;
}

}  // namespace

void Write(Level level, std::string_view message) {
    // An empty sink drops the line.
    if (CurrentSink()) CurrentSink()(level, message);
}

Sink SetSink(Sink sink) { return std::exchange(CurrentSink(), std::move(sink)); }

}  // namespace engine::Log
