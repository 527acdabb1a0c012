-- Five minutes of traffic at the highest density, while the hero looks on from all over the island.
local player = require "player"

local TOUR = {"Start", "Hospital", "Park", "Metro/Central", "NorthEast", "Metro/Harbour", "Police", "TownHall", "Garage", "Start"}
-- The works lie beside the street gang's car park, whose guards take on a stranger who stands about there: the
-- north-east is watched from a street corner well away from their turf.
local CORNERS = {NorthEast = vec(291, 0.12, 191)}
local STOP_SECONDS, TICK = 30, 0.25
local AVENUES, STREETS = {-305, -220, -135, -45, 45, 135, 220, 305}, {-320, -235, -150, -60, 30, 120, 205, 290}
-- Metres from the middle of a junction within which cars turn and walkers cross.
local JUNCTION = 16

player.startGame()
assert(#findAll("HumanoidNPC") >= 15, "the plaza is empty")
assert(statics("FastSpawnArea").lastTimeTriggerStay > 0, "the plaza's area never saw the player")
screenshot("traffic-start")

local traffic, pools = find("TrafficManager"), find("PoolManager")
traffic.MaxCountVehicles, traffic.MaxCountPedestrians = 10, 10

local lights = {}
for _, light in ipairs(findAll("TrafficLight", true)) do
  lights[#lights + 1] = {light = light, position = light.position, forward = light.forward}
end

local function where(x) return ("%s at %.0f, %.0f after %.0f s"):format(x.name, x.position.x, x.position.z, now()) end

local function near(lines, value)
  for _, line in ipairs(lines) do
    if math.abs(line - value) < JUNCTION then return true end
  end
end

local function atJunction(position) return near(AVENUES, position.x) and near(STREETS, position.z) end

-- The light that a car's bumper faces, and the metres that are left to it.
local function lightAhead(pilot)
  local position, forward = pilot.position, pilot.forward
  for _, post in ipairs(lights) do
    local way = (post.position - position):flat()
    local ahead = way:dot(post.forward)
    local across = way:dot(vec(post.forward.z, 0, -post.forward.x))
    if math.abs(ahead) < 6 and across > 0 and across < 9 and forward:dot(post.forward) > 0.8 then return post.light, ahead end
  end
end

local tally = {samples = 0, offLane = 0, waitedAtRed = 0, ranRed = 0, passed = 0, walkers = 0, strayed = 0}
local memory = {}

local function watchLane(pilot, car)
  if atJunction(car.position) then return end
  local lane = (pilot.target - pilot.startLine):normalized()
  tally.samples = tally.samples + 1
  local off = (car.position - pilot.startLine):flat():cross(lane):length()
  -- A car that has just turned is still drawing into its lane.
  assert(off < 6, "off the road: " .. where(car))
  if off > 1.2 then tally.offLane = tally.offLane + 1 end
end

local function watchLight(pilot, before)
  local light, ahead = lightAhead(pilot)
  local red = light and light.currentTrafficLight == "Red"
  if red and math.abs(pilot.speed) < 0.2 then tally.waitedAtRed = tally.waitedAtRed + 1 end
  if light and before.ahead and before.ahead > -1.5 and ahead <= -1.5 then
    tally.passed = tally.passed + 1
    if red then tally.ranRed = tally.ranRed + 1 end
  end
  return ahead
end

local function watchCars()
  local seen = {}
  for _, pilot in ipairs(findAll("TrafficDriver")) do
    local car = pilot.parentObject
    local before = pilot.RootBody and memory[pilot.initTime] or {stopped = 0}
    local stopped = car:get("Body").Speed < 0.5 and before.stopped + TICK or 0
    assert(stopped < 60, "stuck: " .. where(car))
    assert(math.abs((car.euler.z + 180) % 360 - 180) < 45, "overturned: " .. where(car))
    watchLane(pilot, car)
    seen[pilot.initTime] = {stopped = stopped, ahead = watchLight(pilot, before)}
  end
  memory = seen
end

-- Pavements lie higher than the road.
local function watchWalkers()
  for _, npc in pairs(traffic.spawnedNpcs) do
    if npc.active and npc.CurrentControllerType == "Pedestrian" then
      tally.walkers = tally.walkers + 1
      if npc.position.y < 0.05 and not atJunction(npc.position) then tally.strayed = tally.strayed + 1 end
    end
  end
end

local poolSizes = {}
for _, stop in ipairs(TOUR) do
  -- A metro's marker lies over its stairwell, which takes the hero down into the metro: stop where riders come up.
  player.placeAt(CORNERS[stop] or stop:find("^Metro/") and player.marker(stop .. "/EnterPoint") or player.marker(stop))
  for tick = 1, STOP_SECONDS / TICK do
    wait(TICK)
    watchCars()
    watchWalkers()
    -- Half-way, a look at the street behind the hero.
    if tick == STOP_SECONDS / TICK / 2 then
      player.lookAlong(player.hero().forward * -1)
      screenshot(("traffic-%d-%s"):format(#poolSizes + 1, stop:gsub("/", "-")))
    end
  end
  assert(traffic.currentVehicleCount >= 4 and traffic.currentVehicleCount <= 10, "the count of cars near " .. stop)
  assertEqual(#traffic.spawnedVehicle, traffic.currentVehicleCount, "listed cars")
  poolSizes[#poolSizes + 1] = pools.TotalItemsCount
end

assert(tally.samples > 1000 and tally.offLane < tally.samples / 15, "cars leave their lanes")
-- A few cross at red: those that were over the line when the light changed, and had to wait there.
assert(tally.passed > 50 and tally.waitedAtRed > 100 and tally.ranRed <= tally.passed / 25, "cars do not heed the lights")
assert(tally.walkers > 5000 and tally.strayed < tally.walkers / 200, "walkers stray on to the road")
assert(poolSizes[#poolSizes] <= poolSizes[#poolSizes - 3] * 1.08, "the pools keep growing")
