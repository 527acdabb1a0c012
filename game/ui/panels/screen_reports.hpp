#pragma once

#include <span>
#include <string_view>

/// What the store channel is told when a panel of some name is shown.
struct ScreenReport {
    std::string_view panel;
    int state = 0;
    /// May be empty.
    std::string_view logLine = {};
};

/// Sends the report for the panel of this name, if there is one.
void ReportScreen(std::span<const ScreenReport> reports, std::string_view panel);
