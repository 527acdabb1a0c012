#pragma once

#include <gtest/gtest.h>

#include "tools/packer/driver/packing.hpp"

/// A test that packs a content folder of its own.
class PackerTest : public ::testing::Test {
protected:
    PackerTest();
    ~PackerTest() override;

    void Put(const std::string& path, std::string_view text) { packer::WriteFile(options.content / path, text); }
    std::string Packed(const std::string& path) const {
        return packer::ReadFile(options.pack / path).value_or("missing");
    }
    /// The message that packing stops with; empty when it succeeds.
    std::string Fault() const;

    packer::Path folder;
    packer::PackOptions options;
};
