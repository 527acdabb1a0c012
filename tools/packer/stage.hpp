#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/json.hpp"

namespace packer {

/// The making of pack files from one source file. Whatever it reads through here is remembered as its input.
class Job {
public:
    virtual ~Job() = default;

    /// The source's path in the content folder, without its stage's suffix: "models/cars/taxi".
    virtual const std::string& Name() const = 0;
    /// The source file's bytes.
    virtual const std::string& Source() const = 0;
    engine::Json SourceJson() const { return engine::Json::Parse(Source()); }

    /// Another file of the content folders, or, given an absolute path, of the machine (a font). Throws when missing.
    virtual std::string ReadSource(const std::string& path) = 0;
    virtual bool HasSource(const std::string& path) = 0;
    /// A file that a stage of an earlier round put into the pack.
    virtual std::string ReadPacked(const std::string& path) = 0;
    /// A colour in any form that content may write.
    virtual engine::Color ReadColor(const engine::Json& color) = 0;

    /// Puts a file into the pack.
    virtual void Write(const std::string& path, std::string bytes) = 0;
};

/// A kind of source file and how to pack it. Files that no stage claims are copied.
struct Stage {
    /// ".model.json". The longest matching suffix wins.
    std::string suffix;
    /// The files and folders of the repository whose code decides the result. Editing them redoes the stage's jobs.
    std::vector<std::string> code;
    /// Throws `engine::Error` for a faulty source; the packer adds the file's name.
    void (*build)(Job& job) = nullptr;
    /// Rounds run one after another, the lowest first.
    int round = 0;
    /// Jobs run side by side on threads and must not touch objects, assets or other run state. A job that needs them
    /// sets this, and runs on the main thread inside a fresh run on the pack as the earlier rounds left it.
    bool needsRun = false;
    /// Gives that run a graphics device, without a display.
    bool draws = false;
};

/// Adds a stage to the packer. Define one at namespace scope.
struct StageRegistration {
    explicit StageRegistration(Stage stage);
};

}  // namespace packer
