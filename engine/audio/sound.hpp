#pragma once

#include "engine/engine.hpp"

namespace engine {

/// A recording: the asset "sounds/horn" is the file "sounds/horn.wav". Its samples stay in the pack until it is heard.
class Sound final : public Asset {
public:
    static void Describe(Type<Sound>& type);

    /// Its length at pitch 1.
    float Seconds() const { return seconds_; }
    /// Where the pack keeps its samples.
    const std::string& File() const { return file_; }

private:
    static std::unique_ptr<Sound> Load(const std::string& path);

    std::string file_;
    float seconds_ = 0;
};

}  // namespace engine
