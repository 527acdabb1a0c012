-- Homing missiles, rockets and burning ground.

local player = require "player"
local arms = require "arms"

local TOUGH = 5000

player.startGame()
arms.clearStreets()
local pools = find("PoolManager")

-- Homing missiles find someone who runs across the view, and the button needs its time.
local button = find("LaunchManager", true)
button.active = true
for _, regime in ipairs({"BigRocket", "SmallRockets"}) do
  button.parameters = {rigime = regime, NumberOfSmallRockets = 30}
  waitUntil(function() return button:get("PushButton").Usable end, 5, "the missile button")
  local runner = arms.person(arms.ahead(regime == "BigRocket" and -3 or 3, 34), TOUGH, "jogger")
  player.aimAt(runner)
  frames(5)
  tap("Q")
  assert(not button:get("PushButton").Usable, "the button recharges")
  wait(0.25)
  screenshot("explosives_" .. regime)
  waitUntil(function()
    if runner.active then runner.position = runner.position + vec(0.08, 0, 0) end
    return arms.lost(runner) >= find("MissileLauncher").SmallRocketDamage
  end, 5, regime .. " to find the runner")
end
wait(3)

-- A rocket's damage falls with distance, it throws people and cars, and cover shelters.
local mark = arms.ahead(0, 18)
build([[{"layer": "SimpleStaticObject", "scale": [0.4, 3, 5], "BoxCollider": {}, "MeshView": {"Mesh": "shapes#Cube"}}]]).position =
    mark + vec(-3, 1.5, 0)
local near = arms.person(mark + vec(2, 0, -1), TOUGH)
local far = arms.person(mark + vec(6, 0, -1), TOUGH, "student")
local sheltered = arms.person(mark + vec(-4, 0, 0), TOUGH, "granny")
local car = pools:GetFromPool("@vehicles/cars/pipit", mark + vec(1.5, 0, 4.5))
local carStatus = car:getInChildren("VehicleStatus")
arms.take("RocketTube")
key("Mouse2", true)
wait(0.6)
player.aimAt(mark)
local stood, parked = near.position, car.position
tap("Mouse1")
waitUntil(function() return arms.lost(near) > 0 end, 2, "the rocket to explode")
assert(arms.lost(near) > arms.lost(far) and arms.lost(far) > 0, "the damage falls with distance")
assertEqual(arms.lost(sheltered), 0, "the damage behind cover")
assert(arms.lost(carStatus) > 0, "the car is hurt")
wait(0.3)
screenshot("explosives_rocket")
wait(0.9)
screenshot("explosives_thrown")
assert(distance(near:GetRagdollHips().position, stood) > 3, "the pedestrian is thrown")
assert(distance(car.position, parked) > 1, "the car is thrown")
assertEqual(arms.lost(player.hero()), 0, "the hero's own damage")

-- A fire shell leaves the ground burning for a while.
arms.take("Scorcher")
player.aimAt(arms.ahead(-9, 9))
tap("Mouse1")
local fire = waitUntil(function() return find("DamageOverTimeArea") end, 2, "the ground to burn")
assertEqual(fire:child("Flare"):get("Particles").Count, 1, "flares as the ground catches")
assert(fire:child("Flames"):get("Particles").Playing, "the flames are out")
local flamesArea = fire:child("Flames"):get("AreaVFX")
local spread = flamesArea.currRadius
local scorched = pools:GetFromPool("@vehicles/cars/pipit", fire.position + vec(-3, 0, 0)):getInChildren("VehicleStatus")
wait(1.2)
screenshot("explosives_fire")
assertNear(flamesArea.currRadius, fire:get("SphereCollider").Radius, 0.01, "the flames' reach")
assert(flamesArea.currRadius > spread, "the flames do not spread with the fire")
assert(arms.lost(scorched) > 0, "what stands in the fire is hurt")
local flames = fire:child("Flames"):get("Particles")
waitUntil(function() return not find("DamageOverTimeArea") end, 8, "the fire to go out")
assert(not flames.Playing, "the flames outlived the fire")
key("Mouse2", false)
