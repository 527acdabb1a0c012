#pragma once

#include "tools/packer/driver/source_job.hpp"

namespace packer {

/// The results of jobs, in a folder that any number of packers may use at once.
///
/// A job is known by a hash of its source and its stage's code. Under that lies the list of what it last read, and
/// under the hash of both, its files. The cache only saves time: a damaged entry is a miss and a failed write is
/// ignored.
class ResultCache {
public:
    /// An empty path turns the cache off.
    ResultCache(Path folder, std::uintmax_t maxBytes) : folder_(std::move(folder)), maxBytes_(maxBytes) {}

    std::optional<JobResult> Find(Hash job, Inputs& inputs) const;
    void Store(Hash job, const JobResult& result, Inputs& inputs) const;
    /// Drops the entries that were used longest ago, until the rest fit.
    void Trim() const;

private:
    std::optional<std::string> ReadEntry(Hash key, std::string_view ending) const;
    void WriteEntry(Hash key, std::string_view ending, const std::string& bytes) const;

    Path folder_;
    std::uintmax_t maxBytes_;
};

}  // namespace packer
