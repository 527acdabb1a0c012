#pragma once

#include "engine/core/time.hpp"

namespace engine::simulation {

/// Adds the wall time of the outermost of these scopes to what physics has cost, so that a frame can be weighed
/// against its physics. Steps and queries take one.
class BusyClock {
public:
    BusyClock() {
        if (depth_++ == 0) start_ = Time::Stopwatch();
    }
    ~BusyClock() {
        if (--depth_ == 0) seconds_ += Time::Stopwatch() - start_;
    }
    BusyClock(const BusyClock&) = delete;
    BusyClock& operator=(const BusyClock&) = delete;

    static double Seconds() { return seconds_; }

private:
    static inline thread_local int depth_ = 0;
    static inline thread_local double start_ = 0;
    static inline double seconds_ = 0;
};

}  // namespace engine::simulation
