-- A player who comes to "Special delivery" at the wheel: the car that he sits in is the car that the quest asks for,
-- so the task panel never tells him to take one, and the drive begins.
local player = require "player"
local quests = require "quests"

player.startGame()
player.switchToPlainHero()
find("TrafficManager").MaxCountVehicles = 0
quests.choose("Special delivery")

-- A taxi a few metres short of the start point, facing it.
local function carFacing(target, metres)
  local car = find("PoolManager"):GetFromPool("@vehicles/cars/taxi", target + vec(0, 0, -metres))
  car.euler = vec(0, 0, 0)
  return car
end
local car = carFacing(find("QwestStart").position, 10)
player.walkTo(car.position + vec(-1.6, 0, 0))
player.getIn()
quests.goOnToDialog()
quests.readDialogs()
quests.assertTask("ReachPointTask")

-- Up to the kerb in the same car.
local kerb = quests.target()
car.position, car.euler = kerb + vec(0, 0.3, -9), vec(0, 0, 0)
local told = false
key("W", true)
waitUntil(function()
  for _, text in ipairs(texts()) do told = told or text == "Take a car" end
  return quests.task().className ~= "ReachPointTask"
end, 10, "the kerb")
key("W", false)
quests.assertTask("DriveToPointTask")
assert(not told, "the task panel never asks for a car while the hero sits in one")
assert(player.vehicle(), "the hero drives on")
