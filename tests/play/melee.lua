-- Each swing of each melee weapon hits everyone in front of the hero, once; the park's sparring partner waits for more.

local player = require "player"
local arms = require "arms"

local function swingAtTwo(weapon)
  player.placeAt(arms.ahead(0, 0), 0)
  local places = {arms.ahead(-0.32, 1.05), arms.ahead(0.32, 1.05)}
  local victims = {arms.person(places[1], 5000), arms.person(places[2], 5000, "jogger")}
  local behind = arms.person(arms.ahead(0, -3), 5000, "tourist")

  -- They would run from the swing, so they are held in it.
  tap("Mouse1")
  for frame = 1, 80 do
    for i, victim in ipairs(victims) do victim.position = places[i] end
    frames(1)
    if frame == 20 and weapon.WeaponNameInList == "Bat" then screenshot("melee_bat") end
  end
  for _, victim in ipairs(victims) do
    assertEqual(arms.lost(victim), weapon.Damage, "the damage of one swing of " .. weapon.Name)
    find("PoolManager"):ReturnToPool(victim)
  end
  assertEqual(arms.lost(behind), 0, "the damage behind the hero")
  find("PoolManager"):ReturnToPool(behind)
end

player.startGame()
arms.clearStreets()
for _, hero in ipairs({"robot", "runner"}) do
  if hero == "runner" then player.switchToPlainHero() end
  swingAtTwo(arms.choose(0))
  for _, name in ipairs({"Knife", "Bat", "Axe"}) do swingAtTwo(arms.take(name)) end
end

-- Holding the button goes on striking.
local fists = arms.choose(0)
player.placeAt(arms.ahead(0, 0), 0)
local car = find("PoolManager"):GetFromPool("@vehicles/cars/meridian", arms.ahead(0, 3.2)):getInChildren("VehicleStatus")
wait(0.3)
arms.fireUntil(function() return arms.lost(car) >= 4 * fists.Damage end, 4, "four blows to land on the car")

-- The sparring partner on the park's court stands where he was put, and one thrown off the court makes way for a new one.
local court = player.marker("Court")
player.placeAt(court + vec(0, 0, -5), 0)
local sparring = object("City/Markers/Court/Sparring"):get("TrainingObjectRespawner")
waitUntil(function() return sparring.controlledObject end, 5, "the sparring partner")
local partner = sparring.controlledObject
wait(1)
assertNear((partner.position - court):flat():length(), 0, 1, "the partner's distance from his spot")
screenshot("melee_sparring")
local spawned = sparring.curSpawnNumber
partner.position = court + vec(12, 1, 0)
waitUntil(function() return sparring.curSpawnNumber == spawned + 1 end, 2.5, "the next partner")
assertNear((sparring.controlledObject.position - court):flat():length(), 0, 1, "the new partner's distance")
