local function covered() return object("WaitingPanel") and shown("WaitingPanel") end

-- A returning player's start: from launch to the menu, and from the menu's play button to standing in the city.
local menus = require "menus"
local player = require "player"

player.skipFirstStart()
statics("QwestProfile"):MarkDone("Start with zu")

local launched = wallClock()
restart()
waitUntil(function() return scene() == "Menu" and not covered() and reachable("PlayButton") end, 20, "the menu")
finishDrawing()
report("menu_s", wallClock() - launched)

local pressed = wallClock()
click("PlayButton")
waitUntil(function() return scene() == "Game" and not covered() and find("PopupReward") end, 20, "the game")
finishDrawing()
report("game_load_s", wallClock() - pressed)
