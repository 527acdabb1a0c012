-- From the menu into the game and back, again and again, without an error and without anything piling up.
local player = require "player"

local function waitForScene(name)
  waitUntil(function() return scene() == name end, 3, name)
  wait(0.4)
end

player.skipFirstStart()
waitForScene("Menu")
local objects, memory
for round = 1, 20 do
  click("PlayButton")
  waitForScene("Game")
  key("W", true)
  key("Mouse1", true)
  wait(1)
  key("W", false)
  key("Mouse1", false)
  tap("Escape")
  wait(0.3)
  click("ExitButton")
  wait(0.3)
  click("YesButton")
  waitForScene("Menu")
  assertEqual(timeScale(), 1, "the menu runs")
  if round == 3 then objects, memory = objectCount(), allocatedMegabytes() end
end
assertEqual(objectCount(), objects, "objects in the menu")
assertNear(allocatedMegabytes(), memory, 2, "megabytes in use")
