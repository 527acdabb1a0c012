-- A weak device is offered a bonus game, a run round the city,, after which it is measured again at the next start.
local function waitForScene(name, seconds) waitUntil(function() return scene() == name end, seconds, name) end

waitForScene("PerformanceDetecting", 0.2)
find("PerformanceDetecting").ResultToLowQuality = 1e9
waitUntil(function() return shown("ResultPanel/LaterButton") end, 9, "the offer of a weak device")
screenshot("benchmark_weak")
click("ResultPanel/LaterButton")
waitForScene("Game", 10)
assert(not (stored("v1_3_PerformanceDetected") or ""):find("true"), "the measure that was not taken is stored")

restart()
waitForScene("PerformanceDetecting", 0.2)
