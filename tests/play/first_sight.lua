-- Everything that play shows for the first time was made ready while the game loaded: the streets, a stolen car with
-- the police and their sirens behind it, the full map, a rocket's blast and fire, and the sea from below make the device
-- compile no variant of the shader on sight.
local arms = require "arms"
local player = require "player"
local wanted = require "wanted"

player.startGame()
player.switchToPlainHero()
player.hero().Immortal = true

local function assertNoneOnSight(what)
  assertEqual(programsMadeOnSight(), 0, "shader variants compiled on first sight of " .. what)
end

-- The first picture opens the window, which has the device make what the loaded scenes need before it draws.
screenshot("first_sight_start")
assertNoneOnSight("the start")
local camera = build('{"Camera": {"Depth": 100, "FarClip": 250, "Layers": ["*", "-MiniMap"]}}')
for _, view in ipairs({{vec(-40, 2.4, -45), vec(-10, 8, 0)}, {vec(-150, 48, -290), vec(8, 28, 0)},
                       {vec(372, 5, -110), vec(-8, 18, 0)}, {vec(-480, 380, -620), vec(29, 38, 0)}}) do
  camera.position, camera.euler = view[1], view[2]
  frames(1)
  screenshot("first_sight_view")
end
camera.host:destroy()
assertNoneOnSight("the streets")

-- A car of the traffic, stopped, with its driver pulled out, and five stars behind it.
local driver = waitUntil(function() return find("DummyDriver") end, 30, "a car in the traffic")
local car = driver.parentObject:get("DrivableVehicle")
for _, pilot in ipairs(findAll("TrafficDriver")) do
  if pilot.parentObject == car.host then find("PoolManager"):ReturnToPool(pilot) end
end
car.position, car.euler = vec(0, 0.12, -283), vec(0, 0, 0)
car.MainRigidbody.Velocity = vec(0, 0, 0)
player.placeAt(vec(-3, 0.12, -284.5), 40)
player.getIn()
local shots = 0
wanted.hold(5, function()
  key("W", car:get("Body").Speed < 12)
  shots = shots + 1
  if shots % 60 == 0 then screenshot("first_sight_chase") end
  return #findAll("PoliceSiren") > 0 and shots >= 600
end, 30, "the police with their sirens")
key("W", false)
assertNoneOnSight("the chase")

tap("M")
waitUntil(function() return find("MiniMap").IsFullScreen end, 1, "the full map")
screenshot("first_sight_map")
tap("Escape")
waitUntil(function() return not find("MiniMap").IsFullScreen end, 1, "the street again")
assertNoneOnSight("the full map")
player.getOut()

-- A rocket at a car, and the fire and smoke after it.
local mark = arms.ahead(0, 18)
local parked = find("PoolManager"):GetFromPool("@vehicles/cars/pipit", mark + vec(1.5, 0, 4.5))
arms.take("RocketTube")
key("Mouse2", true)
wait(0.6)
player.aimAt(mark)
tap("Mouse1")
for _ = 1, 8 do
  wait(0.2)
  screenshot("first_sight_blast")
end
key("Mouse2", false)
assert(parked, "a car to blow up")
assertNoneOnSight("a blast")

-- A hero knocked down by the blast or the police gets up first: one who lies as a ragdoll is not carried off.
waitUntil(function() return not player.hero().currentRagdoll end, 10, "the hero to get up")
player.placeAt(vec(0, -12, -450), 180)
waitUntil(function() return find("UnderwaterEffect").EffectEnabled end, 5, "the underwater look")
screenshot("first_sight_underwater")
assertNoneOnSight("the sea from below")
