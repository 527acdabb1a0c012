-- The plain hero steals a car from the traffic, drives round downtown, crashes, jumps out, and shoots a car to pieces.
local arms = require "arms"
local player = require "player"

player.startGame()
player.switchToPlainHero()
player.hero().Immortal = true
local traffic, pools = find("TrafficManager"), find("PoolManager")

local function put(car, position, yaw)
  car.position, car.euler = position, vec(0, yaw, 0)
  car.MainRigidbody.Velocity = vec(0, 0, 0)
end

local function hold(name, condition, seconds, what)
  key(name, true)
  waitUntil(condition, seconds, what)
  key(name, false)
end

-- The traffic hands over one car with its driver, and then leaves the streets empty.
local driver = waitUntil(function() return find("DummyDriver") end, 30, "a car in the traffic")
local car = driver.parentObject:get("DrivableVehicle")
traffic.MaxCountVehicles = 0
for _, pilot in ipairs(findAll("TrafficDriver")) do
  pools:ReturnToPool(pilot.parentObject == car.host and pilot or pilot.parentObject)
end
put(car, vec(0, 0.12, -283), 0)
player.placeAt(vec(-3, 0.12, -284.5), 40)
wait(1)
screenshot("driving-seated-driver")

waitUntil(function() return shown("GetInVehicleButton") end, 2, "the get-in button")
tap("E")
local victim = waitUntil(function() return driver.InitedStatusNPC end, 6, "the driver to be grabbed")
wait(1.2)
screenshot("driving-hijack")
waitUntil(function() return shown("GetOutButton/Button") and find("PlayerInteractionsManager"):IsPossibleGetOut() end, 8, "the hero to sit")
assert(victim.parentObject ~= car.host and not car.DummyDriver, "the driver is out")
-- The button that would transform lies under the way out and is not drawn; its key does nothing for this hero.
assert(not shown("Car/Transformation/Transform") and not reachable("Car/Transformation/Transform"), "the transform button is hidden")
tap("T")
wait(1)
assert(player.vehicle() and shown("GetOutButton/Button"), "the hero stays at the wheel")

-- Up the avenue, and once round the town hall and the towers.
local slowest, lean, jolt, lastView = math.huge, 0, 0, nil
put(car, vec(50.25, 0, -310), 0)
wait(1.5)
local start = now()
hold("W", function() return car.Speed >= 80 end, 6.5, "80 km/h")
print(("%s reaches 80 km/h in %.1f s"):format(car.name, now() - start))
screenshot("driving-street")

local function watch()
  lean = math.max(lean, math.deg(math.acos(math.min(1, car.host.Up.y))))
  slowest = math.min(slowest, car.Speed)
  local view = player.camera().position - car.position
  jolt, lastView = math.max(jolt, distance(view, lastView or view)), view
end
for _, corner in ipairs({{50, 33}, {-138, 33}, {-138, -153}, {40, -153}}) do
  player.driveTo(vec(corner[1], 0, corner[2]), 9, 25, watch)
end
print(("lap: slowest %.0f km/h, lean %.1f degrees, camera jolt %.2f m"):format(slowest, lean, jolt))
assert(slowest > 15, "nothing caught the car")
assert(lean < 8, "the car stayed upright")
assert(jolt < 0.3, "the camera was steady")

-- Over a kerb at an angle, then brake and reverse.
put(car, vec(-4, 0, -325), 18)
hold("W", function() return car.position.z > -306 end, 5, "the car to climb the kerb")
assert(car.Speed > 35, "the kerb did not slow the car")
key("S", true)
wait(0.5)
screenshot("driving-braking")
hold("S", function() return car.Speed < -20 end, 5, "the car to reverse")

-- Into the garage's wall: the car stops, and the driver is not hurt.
local garage = player.marker("Garage")
put(car, garage + vec(-12, 0, -22), 0)
hold("W", function() return car.Speed > 45 end, 5, "a run-up")
hold("W", function() return car.Speed < 3 end, 3, "the crash")
assert(player.vehicle() and car.host.Up.y > 0.9, "the hero still sits in an upright car")
-- Pressed against the wall for a while, it backs out.
key("W", true); wait(2); key("W", false)
hold("S", function() return car.Speed < -20 end, 4, "the car to back out")

-- Out at speed
put(car, vec(50.25, 0, -310), 0)
hold("W", function() return car.Speed > 60 end, 6, "60 km/h")
tap("E")
wait(0.7)
screenshot("driving-jump-out")
waitUntil(function() return find("RagdollWakeUper") end, 2, "the hero to tumble")
waitUntil(function() return player.hero().active and player.hero().animController.AnimOnGround end, 20, "the hero to get up")

-- In and out calmly
player.placeAt(vec(-3, 0.12, -284.5), 40)
put(car, vec(0, 0.12, -283), 0)
player.getIn()
tap("E")
wait(0.8)
screenshot("driving-get-out")
wait(3)
assert(not player.vehicle() and distance(player.hero().position, car.position) < 2.5, "the hero stands beside the car")

-- Smoke, fire, wreck
player.placeAt(vec(-6, 0.12, -294), 30)
local status = car:GetVehicleStatus()
arms.take("Rifle")
player.aimAt(status)
hold("Mouse1", function() return status.currentSmokeState == "Medium" end, 20, "smoke")
hold("Mouse1", function() return status.burned end, 20, "fire")
wait(1.5)
screenshot("driving-fire")
waitUntil(function() return not car.active end, 12, "the explosion")
wait(1.5)
assert(find("DestroyedCar"), "a wreck is left")
screenshot("driving-wreck")
