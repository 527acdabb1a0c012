/*
 * Takes the first entry with exactly the panel's name, logs its line if it has one, then sends its
 * state.
 */
#include "game/ui/panels/screen_reports.hpp"

#include "game/platform/bridge/constant.hpp"

void ReportScreen(std::span<const ScreenReport> reports, std::string_view panel) {
    const auto report = std::ranges::find(reports, panel, &ScreenReport::panel);
    if (report == reports.end()) return;
    if (!report->logLine.empty()) engine::Log::Info("{}", report->logLine);
    Constant::Instance()->changeState(report->state);
}
