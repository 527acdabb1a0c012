-- Pictures of the island from the street, a roof and the air.
local player = require "player"
player.startGame()
local views = {
    -- name, position, pitch, yaw
    {"start", {0, 2.6, -292}, -2, 0},
    {"shops", {-131, 2.4, -300}, -2, 12},
    {"downtown", {-40, 2.4, -45}, -10, 8},
    {"homes", {-232, 2.6, 204}, -2, -62},
    {"hospital", {-152, 3, -153}, -8, -28},
    {"police", {152, 3, -153}, -8, 28},
    {"garage", {200, 3, -238}, -4, -22},
    {"metro", {10, 2.6, -218}, 2, 22},
    {"park", {-140, 12, 14}, 12, -92},
    {"port", {372, 5, -110}, -8, 18},
    {"beach", {4, 4, -386}, -3, 84},
    {"airfield", {120, 16, 410}, 4, 235},
    {"roof", {0, 194, 64}, 28, 165},
    {"rooftops", {-150, 48, -290}, 8, 28},
    {"skyline", {210, 55, -520}, 1, -18},
    {"island", {-480, 380, -620}, 29, 38},
}

local function vector(v) return {x = v[1], y = v[2], z = v[3]} end

wait(0.5)
local camera = build('{"Camera": {"Depth": 100, "FarClip": 250, "Layers": ["*", "-MiniMap"]}}')
for _, view in ipairs(views) do
    camera.position = vector(view[2])
    camera.euler = vector({view[3], view[4], 0})
    frames(1)
    screenshot("city_" .. view[1])
end
