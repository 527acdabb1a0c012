#pragma once

#include <vector>

namespace engine {

/// One number through its keys in time. It rounds corners off, never overshoots a key, and eases in and out at its
/// ends unless it loops.
class KeyCurve {
public:
    /// Throws unless the key is later than the one before.
    void Add(float time, float value);
    /// Has the curve leave its first key at the pace at which it reaches its last.
    void SetLoops(bool loops) { loops_ = loops; }
    bool Empty() const { return keys_.empty(); }
    /// Level before the first key and after the last.
    float At(float time) const;

private:
    struct Key {
        float time;
        float value;
    };

    float SlopeAfter(std::size_t key) const;
    float Tangent(std::size_t key) const;

    std::vector<Key> keys_;
    bool loops_ = false;
};

}  // namespace engine
