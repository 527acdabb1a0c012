#pragma once

#include "tools/packer/driver/inputs.hpp"
#include "tools/packer/stage.hpp"

namespace packer {

/// What a job made, and from what.
struct JobResult {
    InputSet inputs;
    /// Bytes by their path in the pack.
    std::map<std::string, std::string> files;
};

/// A job that keeps account of what it reads and holds back what it writes.
class SourceJob final : public Job {
public:
    SourceJob(std::string name, std::string source, const Inputs& inputs);

    const std::string& Name() const override { return name_; }
    const std::string& Source() const override { return source_; }
    std::string ReadSource(const std::string& path) override;
    bool HasSource(const std::string& path) override;
    std::string ReadPacked(const std::string& path) override;
    engine::Color ReadColor(const engine::Json& color) override;
    void Write(const std::string& path, std::string bytes) override;

    /// Counts something that was read behind the job's back among its inputs.
    void Note(const Input& input);
    JobResult TakeResult() { return std::move(result_); }

private:
    std::optional<std::string> Read(const Input& input);
    engine::Color ColorNamed(const std::string& text);

    std::string name_;
    std::string source_;
    const Inputs& inputs_;
    /// A stage may spread its own work over threads.
    std::mutex mutex_;
    JobResult result_;
};

}  // namespace packer
