-- What the island keeps for the player: street furniture that is knocked loose stands again once its sector comes back,
-- collected items stay collected, and the chosen car waits at the garage, also after a restart.
local player = require "player"
local menus = require "menus"

-- A car knocks a lamp post over; the post stands at its place again once its sector has been away.
local LAMP = vec(-21.6, 0.12, -311.3)
local function lampAt(position)
  for _, prop in ipairs(findAll("PseudoDynamicObject")) do
    if prop.name == "lamp" and distance(prop.position, position) < 0.5 then return prop end
  end
end

player.startGame()
player.switchToPlainHero()
assert(object("City").active, "the island was not switched on")
-- The tool that lists what the sectors switch finds the props, respawners and lights again.
local stash = find("StashManager")
assertEqual(#stash.ObjectsToManage, 0, "objects left listed after the start")
find("StashHelper"):UpdateObjects()
assert(#stash.ObjectsToManage > 100, "the tool found only " .. #stash.ObjectsToManage .. " objects to switch")
stash.ObjectsToManage = {}
local lamp = assert(lampAt(LAMP), "no lamp post by the start")
local car = find("PoolManager"):GetFromPool("@vehicles/cars/meridian", vec(-50, 0.3, -320))
car.euler = vec(0, 90, 0)
player.placeAt(car.position + vec(-3, 0, 0), 90)
player.walkTo(car, 3)
player.getIn()
player.driveTo(LAMP, 1, 14)
wait(2)
assert(lamp:get("Body") and distance(lamp.position, LAMP) > 1, "the lamp post stands where it stood")
screenshot("world-lamp")
player.getOut()
player.placeAt(player.marker("Works"))
waitUntil(function() return not lamp.active end, 10, "the lamp's sector to go")
player.placeAt(LAMP + vec(3, 0, 6))
waitUntil(function() return lamp.active end, 10, "the lamp's sector to return")
assert(not lamp:get("Body"), "the lamp post is still loose")
assertNear(distance(lamp.position, LAMP), 0, 0.01, "metres from its place")
assertNear(lamp.euler.x, 0, 0.01, "its tilt")

-- The underwater look: murky fog instead of the sky below the surface, and the sky back above it, with the distance
-- fog of the quality level, for every dive.
local underwater = find("UnderwaterEffect")
local atmosphere = find("Atmosphere")
local fog = {atmosphere.Fog, atmosphere.FogStart, atmosphere.FogEnd}
assert(fog[1], "no distance fog before the dive")
for dive = 1, 2 do
  player.placeAt(vec(0, -12, -450), 180)
  waitUntil(function() return underwater.EffectEnabled end, 5, "the underwater look")
  assert(atmosphere.FogEnd < fog[3], "the underwater fog is no closer than the distance fog")
  if dive == 1 then screenshot("world-underwater") end
  player.placeAt(LAMP + vec(3, 0, 6))
  waitUntil(function() return not underwater.EffectEnabled end, 5, "the sky to return")
  assertEqual(atmosphere.Fog, fog[1], "the distance fog after dive " .. dive)
  assertEqual(atmosphere.FogStart, fog[2], "where the fog begins after dive " .. dive)
  assertEqual(atmosphere.FogEnd, fog[3], "where the fog ends after dive " .. dive)
end

local function goToGarage()
  player.placeAt(player.marker("Garage") + vec(4, 0, -9), -25)
  return waitUntil(function() return find("GarageManager").MainRespawner.controlledObject end, 5, "a car at the garage")
end

-- A freshener is collected, and stays collected in the next game.
local FRESHENER = vec(23.2, 0.12, -311.3)
local function freshenerAt(position)
  for _, item in ipairs(findAll("CollectionPickup")) do
    if distance(item.position, position or FRESHENER) < 0.5 then return item end
  end
end
local collections = find("CollectionPickUpsManager")
assertEqual(collections:TotalCount("Freshner"), 12, "fresheners about the island")
player.placeAt(FRESHENER + vec(0, 0, 6), 180)
local freshener = waitUntil(freshenerAt, 5, "the freshener at its place")
player.walkTo(FRESHENER, 0.3)
waitUntil(function() return not freshener.active end, 3, "the freshener to be taken")
assertEqual(collections:TakenCount("Freshner"), 1, "fresheners collected")
screenshot("world-collected")

-- A weapon found in the streets is the hero's from then on, and is found only once.
local AXE = vec(114.4, 0.12, 38.7)
local function axeAt()
  for _, item in ipairs(findAll("WeaponPickup")) do
    if distance(item.position, AXE) < 0.5 then return item end
  end
end
-- Across the road to it, as a player would come: its block stands just north of it, and a lamp post and a hydrant
-- stand along the pavement on either side.
player.placeAt(AXE + vec(0, 0, -6), 0)
local axe = waitUntil(axeAt, 5, "the axe at its place")
player.walkTo(AXE, 0.3)
waitUntil(function() return not axe.active end, 3, "the axe to be taken")
menus.expectText("Fire axe")
assert(find("ShopManager"):GetBIValue(104, false) > 0, "the axe found is not the hero's")

-- The other eleven fresheners complete their collection, which unlocks its achievement.
for _, point in ipairs(findAll("ObjectRespawner", true)) do
  local at = point.position
  if point.name:find("^Freshner") and distance(at, FRESHENER) > 0.5 then
    local before = collections:TakenCount("Freshner")
    -- Near enough for the hero's sensor to take it as soon as its sector brings it.
    player.placeAt(at + vec(0, 0, 1), 180)
    waitUntil(function() return collections:TakenCount("Freshner") > before end, 5,
      "the freshener at " .. point.name .. " to be taken")
  end
end
assertEqual(collections:TakenCount("Freshner"), 12, "fresheners collected at last")
menus.expectText("Deodorant")
screenshot("world-collection-complete")

restart()
player.startGame()
player.placeAt(FRESHENER + vec(0, 0, 6), 180)
wait(1)
assert(not freshenerAt(), "the freshener came back")
player.placeAt(AXE + vec(0, 0, 6), 180)
wait(1)
assert(not axeAt(), "the axe came back")
assertEqual(find("CollectionPickUpsManager"):TakenCount("Freshner"), 12, "fresheners collected after a restart")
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
