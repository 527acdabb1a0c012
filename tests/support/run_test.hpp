#pragma once

#include <gtest/gtest.h>

#include "engine/engine.hpp"

/// A test inside a run of its own, in an empty scene, on the test pack laid over the default one.
/// It fails if an error is logged that it did not take with `TakeErrors`.
class RunTest : public ::testing::Test {
protected:
    RunTest();
    ~RunTest() override;

    /// Builds an object tree from the JSON of a template.
    static engine::Ref<engine::Object> Build(std::string_view json, engine::Ref<engine::Object> parent = {});
    /// Loads a scene from the JSON of its root objects, `{"Name": {...}, ...}`, and runs the frame that brings it.
    void LoadScene(std::string_view rootsJson, const std::string& name = "Test");

    void RunFrames(int count = 1);
    void RunSeconds(float seconds);
    /// Runs frames until the condition holds, and tells whether it did in time.
    bool RunUntil(const std::function<bool()>& condition, float seconds);
    /// Ends the run and begins another. Only the preference store carries over.
    void Restart(std::uint64_t seed = 1, bool developer = false);

    /// The errors logged since the last call.
    std::vector<std::string> TakeErrors();
    /// Whether a line of any level contained this text.
    bool Logged(std::string_view text) const;

    std::optional<engine::Run> run;

private:
    std::vector<std::string> errors_;
    std::vector<std::string> lines_;
    engine::Log::Sink outerSink_;
};

/// For `EXPECT_TRUE(Near(a, b))`.
::testing::AssertionResult Near(engine::Vec3 actual, engine::Vec3 expected, float tolerance = 1e-3f);
