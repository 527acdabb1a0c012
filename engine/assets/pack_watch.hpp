#pragma once

#include <functional>
#include <string>

namespace engine {

/// While it lives, it is told the path of every file that is read from the pack or looked for in it.
/// There is one at a time.
class PackWatch {
public:
    explicit PackWatch(std::function<void(const std::string& path)> listener);
    ~PackWatch();
    PackWatch(const PackWatch&) = delete;
    PackWatch& operator=(const PackWatch&) = delete;
};

}  // namespace engine
