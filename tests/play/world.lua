-- What the island keeps for the player: the chosen car waits at the garage, also after a restart.
local player = require "player"

local function goToGarage()
  player.placeAt(player.marker("Garage") + vec(4, 0, -9), -25)
  return waitUntil(function() return find("GarageManager").MainRespawner.controlledObject end, 5, "a car at the garage")
end

player.startGame()
assertEqual(goToGarage().name, "meridian(Clone)", "the car of a new game")
wait(0.5)
player.buy("Stiletto")
wait(1.1)
assertEqual(goToGarage().name, "stiletto(Clone)", "the chosen car")

restart()
player.startGame()
player.switchToPlainHero()
local car = goToGarage()
assertEqual(car.name, "stiletto(Clone)", "the car after a restart")
wait(1)
screenshot("world-garage")
player.walkTo(car, 3)
assertEqual(player.getIn().name, car.name, "the car that the hero sits in")
player.driveTo(car.position + car.forward * 15, 3)
