-- Every vehicle that the city parks: found where a player looks for it, driven 100 m and round a turn by keys, each of
-- its guns fired at a car, and left on safe ground. Then in and out again and again, while the pools stay as they are.
local player = require "player"

player.startGame()
player.switchToPlainHero()
local hero = player.hero()
hero.Immortal = true
local traffic, pools = find("TrafficManager"), find("PoolManager")
traffic.MaxCountVehicles, traffic.MaxCountPedestrians = 0, 0

-- The airfield's runway is long and straight, and its apron is open on every side.
local RUNWAY, APRON = vec(-280, 0.17, 398), vec(90, 0.17, 338)
-- A walking machine faces north once it stands up, and sets off from the apron across the runway.
local MECHS = vec(0, 0.17, 300)

local VEHICLES = {
  {kind = "DrivableMotorcycle", marker = "Parking/Start2", template = "bikes/hornet", guns = {}},
  {kind = "DrivableBike", marker = "Parking/Start4", template = "bikes/bicycle", guns = {}},
  {kind = "DrivableTank", marker = "Airfield/Apron", template = "tanks/bulwark", guns = {"Mouse1"}},
  {kind = "DrivableHelicopter", marker = "Airfield/Helipad1", template = "craft/whirlwind", guns = {"Mouse1", "Mouse2"}, flies = true},
  {kind = "DrivableMech", marker = "Airfield/Apron/Marauder", template = "mechs/marauder", guns = {"Mouse1", "Mouse2"}, walks = true},
  {kind = "DrivableMech", marker = "Airfield/Apron/Stomper", template = "mechs/stomper", guns = {"Mouse1", "Mouse2"}, walks = true, camera = "BigFoot"},
  {kind = "DrivableMech", marker = "Airfield/Apron/Crawler", template = "mechs/crawler", guns = {"Mouse1", "Mouse2"}, walks = true, camera = "MechSpider"},
  {kind = "DrivableAircraft", marker = "Airfield/Apron/Kestrel", template = "craft/kestrel", guns = {"Mouse1", "Mouse2"}, jet = true},
}

local function hold(name, condition, seconds, what)
  key(name, true)
  waitUntil(condition, seconds, what)
  key(name, false)
end

local function yaw(object) return math.deg(math.atan(object.forward.x, object.forward.z)) end
local function turned(from, to) return math.abs((to - from + 180) % 360 - 180) end

local function put(vehicle, position, heading)
  vehicle.position, vehicle.euler = position, vec(0, heading, 0)
  vehicle.MainRigidbody.Velocity = vec(0, 0, 0)
end

-- The respawner hands its vehicle out once the hero is about.
local function parked(entry)
  local spot = object("City/Markers/" .. entry.marker)
  player.placeAt(spot.position + vec(0, 0, -8), 0)
  local vehicle = waitUntil(function()
    local nearest, best = nil, 6
    for _, vehicle in ipairs(findAll(entry.kind)) do
      if distance(vehicle.position, spot.position) < best then nearest, best = vehicle, distance(vehicle.position, spot.position) end
    end
    return nearest
  end, 15, "a " .. entry.kind .. " at " .. entry.marker)
  wait(1)
  return vehicle
end

-- The hero goes first, so that the vehicle is never left alone outside the streets about him.
local function takeAt(entry, where, heading)
  player.placeAt(where + vec(0, 0, -6), heading)
  wait(1)
  local vehicle = pools:GetFromPool("@vehicles/" .. entry.template, where):get(entry.kind)
  put(vehicle, where, heading)
  wait(0.5)
  player.placeAt(vehicle.position - vehicle.host.Right * 3, heading)
  assert(player.getIn() == vehicle, "the hero sits in the " .. vehicle.name)
  return vehicle
end

-- The view swings back behind the vehicle by itself, so the mouse keeps it on the target while the gun fires.
local function keepAimingAt(point)
  local view = player.camera()
  local way = point - view.position
  local function yawOf(v) return math.deg(math.atan(v.x, v.z)) end
  local function pitchOf(v) return math.deg(math.atan(v.y, v:flat():length())) end
  look(((yawOf(way) - yawOf(view.forward) + 180) % 360 - 180) * 2, (pitchOf(way) - pitchOf(view.forward)) * 2)
end

local function shootAt(vehicle, triggers, ground)
  for _, trigger in ipairs(triggers) do
    local spot = vehicle.position + vehicle.forward:flat():normalized() * 30 - vehicle.host.Right * 4
    local target = pools:GetFromPool("@vehicles/cars/pipit", vec(spot.x, ground, spot.z))
    local status = target:getInChildren("VehicleStatus")
    wait(0.3)
    player.aimAt(status)
    local health = status.Health.Current
    hold(trigger, function()
      if not target.active then return true end
      keepAimingAt(target.position + vec(0, 0.8, 0))
      return status.Health.Current < health
    end, 12, trigger .. " of the " .. vehicle.name .. " to hit")
    screenshot("vehicles-" .. vehicle.name:lower() .. "-" .. trigger:lower())
    if target.active then pools:ReturnToPool(target) end
  end
end

local function getOutSafely(vehicle)
  waitUntil(function() return vehicle.MainRigidbody.Speed < 1 end, 10, "the " .. vehicle.name .. " to stop")
  player.getOut()
  waitUntil(function() return hero.animController.AnimOnGround end, 6, "the hero to stand")
  assert(math.abs(hero.position.y - vehicle.position.y) < 1 and distance(hero.position, vehicle.position) < 7,
         "the hero stands beside the " .. vehicle.name)
end

-- Each is parked where a player would look for it. Those left behind go back to their pools once the hero is far
-- away, so each drive below takes its own from the pool.
for _, entry in ipairs(VEHICLES) do screenshot("vehicles-parked-" .. parked(entry).name:lower()) end

-- The metro's way down glows only for a hero on foot or on two wheels.
local beacon = object("City/Markers/Metro/Central/Beacon")
local function beaconShown(shown, what)
  waitUntil(function() return beacon.active == shown end, 1, "the metro's glow to be " .. what)
end

for _, entry in ipairs(VEHICLES) do
  local vehicle

  if entry.jet then
    -- The jet is flown elsewhere: here its pilot climbs in on the runway and down again.
    vehicle = takeAt(entry, RUNWAY, 90)
    wait(1)
    getOutSafely(vehicle)
    goto next
  end
  if entry.flies then
    vehicle = takeAt(entry, APRON, 270)
    hold("Space", function() return vehicle.position.y > APRON.y + 35 end, 20, "the helicopter to climb")
    wait(3)
    local height = vehicle.position.y
    wait(2)
    assert(math.abs(vehicle.position.y - height) < 1.5, "the helicopter hovers")
    shootAt(vehicle, entry.guns, APRON.y)
  elseif entry.walks then
    vehicle = takeAt(entry, MECHS, 0)
  else
    vehicle = takeAt(entry, RUNWAY, 90)
  end

  local twoWheels = entry.kind == "DrivableMotorcycle" or entry.kind == "DrivableBike"
  beaconShown(twoWheels, twoWheels and "on" or "out")

  -- 100 m ahead, then round a turn by the steering keys.
  local start, heading = vehicle.position, yaw(vehicle)
  hold("W", function() return (vehicle.position - start):flat():length() > 100 end, 60, "the " .. vehicle.name .. " to travel 100 m")
  screenshot("vehicles-moving-" .. vehicle.name:lower())
  -- The big walking machines are watched by the big camera, from behind and above, clear of their hulls.
  local director = find("CameraManager")
  if entry.camera then
    assertEqual(director.currMode.className, "ThirdPersonCameraModeBIG", "the " .. vehicle.name .. "'s camera")
    assertEqual(director.currMode.host:get("Config"):GetCurrentMode(), entry.camera, "the " .. vehicle.name .. "'s set")
    assert(screenAreaOf(vehicle.host), "the camera stands clear of the " .. vehicle.name)
  end
  local side = "D"
  key("W", not entry.flies and not entry.walks)
  -- A walking machine turns round on the spot, since the shore lies ahead of it.
  local turn = entry.walks and 150 or 40
  hold(side, function() return turned(heading, yaw(vehicle)) > turn or (entry.flies and (vehicle.position - start):flat():length() > 130) end,
       20, "the " .. vehicle.name .. " to turn")
  key("W", false)
  assert(vehicle.host.Up.y > 0.8, "the " .. vehicle.name .. " stays up")
  -- A helicopter slows by itself once the stick is let go; the others brake.
  hold(entry.flies and "Z" or "S", function() return vehicle.MainRigidbody.Speed < 2 end, 12, "the " .. vehicle.name .. " to slow down")

  if not entry.flies then shootAt(vehicle, entry.guns, vehicle.position.y) end
  if entry.flies then
    hold("C", function() return vehicle.IsGrounded end, 30, "the helicopter to land")
    wait(1)
    assert(vehicle.host.Up.y > 0.95, "the helicopter stands on its skids")
  end
  getOutSafely(vehicle)
  assertEqual(director.currMode.className, "ThirdPersonCameraMode", "the camera on foot after the " .. vehicle.name)
  beaconShown(true, "on again")
  ::next::
end

-- In and out, one vehicle after another, on the apron. Those left behind went back to their pools meanwhile.
local found = {}
player.placeAt(APRON, 0)
wait(1)
for i, entry in ipairs(VEHICLES) do
  found[i] = pools:GetFromPool("@vehicles/" .. entry.template, APRON + vec(14 * i - 56, 0, 20)):get(entry.kind)
end
wait(1)
local function inAndOut(vehicle)
  player.placeAt(vehicle.position - vehicle.host.Right * 3, 0)
  player.getIn()
  player.getOut()
end
-- Controllers, seats, guns and effects in use; the bodies parked about the apron come and go by themselves.
pools.IsDebug = true
local function partsInUse()
  local count = 0
  for _, object in ipairs(pools.DebugArray) do
    if not object:get("DrivableVehicle") then count = count + 1 end
  end
  return count
end
for _, vehicle in ipairs(found) do inAndOut(vehicle) end
-- Meanwhile the parked vehicles about the apron come back from their pools.
wait(12)
local total, inUse = pools.TotalItemsCount, partsInUse()
for round = 1, 30 do inAndOut(found[(round - 1) % #found + 1]) end
wait(12)
print(("pools: %d objects, %d parts in use; after 30 more drives %d, %d"):format(total, inUse, pools.TotalItemsCount, partsInUse()))
assert(pools.TotalItemsCount <= total, "the pools grew")
assert(partsInUse() <= inUse, "parts were kept")
screenshot("vehicles-apron")
