-- Each robot hero folds into his form, travels in it, is hurt in it and unfolds with that hurt. A roof refuses the
-- change, and a key held down changes him only once.
local player = require "player"
player.startGame()

local function transformer() return player.hero():get("Transformer") end
local function changing() return transformer().transformating end

local function transformInto(form)
  tap("T")
  assert(changing(), "the change to the " .. form .. " begins")
  wait(0.8)
  screenshot("transform_folding_" .. form:gsub(" ", "_"))
  waitUntil(function() return player.vehicle() and not changing() end, 6, "the " .. form)
  return player.vehicle()
end

local function backToRobot(form)
  tap("T")
  assert(changing(), "the change back from the " .. form .. " begins")
  waitUntil(function() return transformer().currentForm == "Robot" and not changing() end, 6, "the robot")
  assert(not player.vehicle(), "the " .. form .. " is gone")
  waitUntil(function() return player.hero().animController.AnimOnGround end, 5, "the robot to stand")
end

local function hold(keys, down)
  for _, name in ipairs(keys) do key(name, down) end
end

-- Where each form starts, which way it goes and by what keys.
local avenue = vec(50.25, 0.12, -300)
local forms = {
  {hero = "boltwalker", form = "car", kind = "Car", at = avenue, keys = {"W"}, brake = {"S"}},
  {hero = "musclecar", form = "muscle car", kind = "Car", at = avenue, keys = {"W"}, brake = {"S"}},
  {hero = "rondo", form = "ball", kind = "Car", at = avenue, keys = {"W"}, brake = {"S"}},
  {hero = "bastion", form = "tank", kind = "Tank", at = avenue, keys = {"W"}, brake = {"S"}},
  {hero = "vortex", form = "helicopter", kind = "Copter", at = avenue, keys = {"Space", "W"}, brake = {"C"}},
  {hero = "skylark", form = "jet", kind = "Aircraft", at = player.marker("Airfield/Runway"), yaw = 90, keys = {"Left Shift"},
   brake = {"Left Ctrl"}},
  -- In the sea off the beach, along the shore.
  {hero = "finwick", form = "shark", kind = "Shark", at = vec(0, -3, -450), yaw = 270, keys = {"Space"}, brake = {}},
}

-- The statistics of the heroes' changes go by the kind of each transformer, so no two heroes share one.
local kinds = {}

for _, case in ipairs(forms) do
  player.switchTo(case.hero)
  local hero = player.hero()
  local kind = transformer().TransformerType
  assert(not kinds[kind], case.hero .. " has a transformer kind of his own, not " .. tostring(kinds[kind]) .. "'s")
  kinds[kind] = case.hero
  player.placeAt(case.at, case.yaw or 0)
  hero.Health.Current = hero.Health.Max
  wait(1.1)

  local vehicle = transformInto(case.form)
  assertEqual(vehicle:GetVehicleType(), case.kind, "the kind of the " .. case.form)
  screenshot("transform_" .. case.form:gsub(" ", "_"))

  local start, began = vehicle.position, now()
  -- On the avenue he keeps to his line up it, and steers back onto it when a car in the next lane knocks him off it.
  local line = case.kind == "Car" or case.kind == "Tank"
  local ahead = start + vehicle.forward:flat() * 150
  hold(case.keys, true)
  waitUntil(function()
    if line then player.steerAt(vehicle, ahead) end
    return distance(vehicle.position, start) >= 100
  end, 20, "100 m as a " .. case.form)
  print(("the %s covers 100 m in %.1f s"):format(case.form, now() - began))
  hold(case.keys, false)
  if line then hold({"A", "D"}, false) end
  if case.kind == "Aircraft" then
    -- Off the ground the jet's guns fire; then its nose goes level again.
    hold({"W"}, true)
    waitUntil(function() return vehicle.position.y > start.y + 3 end, 10, "the jet to climb")
    hold({"W"}, false)
    local minigun = vehicle.gunControllerLocal.minigunInstance
    local loaded = minigun.AmmoInCartridgeCount
    key("Mouse1", true)
    waitUntil(function() return minigun.AmmoInCartridgeCount < loaded end, 3, "the jet's gun to fire")
    key("Mouse1", false)
    screenshot("transform_jet_firing")
    hold({"S"}, true)
    waitUntil(function() return vehicle.forward.y <= 0 end, 5, "the jet to level out")
    hold({"S"}, false)
    print(("the jet fired %d rounds %.1f m up"):format(loaded - minigun.AmmoInCartridgeCount, vehicle.position.y - start.y))
  end

  local health, status = hero.Health.Current, vehicle:getInChildren("VehicleStatus")
  status:OnHit("Bullet", nil, 35, vehicle.position, vec(0, 0, 0), 0)
  assert(hero.Health.Current < health - 20, "a hit on the " .. case.form .. " hurts the hero")
  assertEqual(status.Health.Current, hero.Health.Current, "the health of the " .. case.form)
  hold(case.brake, true)
  waitUntil(function() return vehicle:get("Body").Speed < 3 end, 8, "the " .. case.form .. " to slow down")
  hold(case.brake, false)
  backToRobot(case.form)
  -- Only what he heals by himself comes back, not a full vehicle's health.
  assert(hero.Health.Current < health - 15, "the robot comes back with the hurt of the " .. case.form)
end

-- Under a roof the change is refused, and the next try waits a second, roof or not.
player.switchTo("boltwalker")
player.placeAt(avenue, 0)
local roof = build(([[{"layer": "SimpleStaticObject", "position": [%f, 6, %f], "BoxCollider": {"Size": [12, 0.4, 12]}}]]):format(
  avenue.x, avenue.z))
wait(1.1)
tap("T")
assert(not changing() and transformer().currentForm == "Robot" and not player.vehicle(), "the roof refuses the change")
roof:destroy()
tap("T")
assert(not changing(), "a try within a second of the refusal is ignored")
wait(1)

-- A key held down through the change and its cool-down changes the hero once.
key("T", true)
waitUntil(function() return player.vehicle() and not changing() end, 6, "the car")
wait(3)
key("T", false)
wait(1)
assert(player.vehicle() and transformer().currentForm == "Car" and not changing(), "one change for one held key")
backToRobot("car")
