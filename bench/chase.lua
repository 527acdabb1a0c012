-- The chase that the benchmarks measure: five stars at the densest traffic, with the hero driving a stolen car round
-- downtown. Everything is scripted and the game's seed is fixed, so that one run compares with the next.
local player = require "player"
local wanted = require "wanted"

-- The lap round the town hall and the towers, and where it begins.
local ROUTE = {vec(50, 0, 33), vec(-138, 0, 33), vec(-138, 0, -153), vec(40, 0, -153)}
local START, START_YAW = vec(50.25, 0, -310), 0
-- How the car is driven: metres a second along the streets and round the corners, and the distance at which a corner
-- counts as reached.
local CRUISE, CORNERING, REACHED = 20, 7, 12
-- A car held this long by a road block is set down at the corner it last reached, facing the next.
local STUCK_SECONDS = 3
local WARM_UP_SECONDS = 20

local function yawOf(direction) return math.deg(math.atan(direction.x, direction.z)) end
local function turnBetween(from, to) return (yawOf(to) - yawOf(from) + 180) % 360 - 180 end

local function put(car, position, yaw)
  car.position, car.euler = position, vec(0, yaw, 0)
  car.MainRigidbody.Velocity = vec(0, 0, 0)
end

player.startGame()
player.switchToPlainHero()
local hero = player.hero()
hero.Immortal = true
local factions = find("FactionsManager")

-- A car of the traffic, stopped, with its driver pulled out.
local driver = waitUntil(function() return find("DummyDriver") end, 30, "a car in the traffic")
local car = driver.parentObject:get("DrivableVehicle")
for _, pilot in ipairs(findAll("TrafficDriver")) do
  if pilot.parentObject == car.host then find("PoolManager"):ReturnToPool(pilot) end
end
put(car, vec(0, 0.12, -283), 0)
player.placeAt(vec(-3, 0.12, -284.5), 40)
player.getIn()
put(car, START, START_YAW)

local corner, last, moving, reached, resets = 1, START, now(), 0, 0
local function steer()
  local way = (ROUTE[corner] - car.position):flat()
  if way:length() < REACHED then
    last, corner, reached = ROUTE[corner], corner % #ROUTE + 1, reached + 1
    way = (ROUTE[corner] - car.position):flat()
  end
  local turn = turnBetween(car.forward, way)
  local pace = math.abs(turn) > 25 and CORNERING or CRUISE
  local speed = car:get("Body").Speed
  key("W", speed < pace)
  key("S", speed > pace + 3)
  key("A", turn < -3)
  key("D", turn > 3)
  if speed > 2 then
    moving = now()
  elseif now() - moving > STUCK_SECONDS then
    put(car, last + vec(0, 0.5, 0), yawOf(ROUTE[corner] - last))
    moving, resets = now(), resets + 1
  end
end

local function driveFor(seconds)
  local stop = now() + seconds
  wanted.hold(5, function()
    steer()
    return now() >= stop
  end, seconds + 1, "the end of the chase")
end

-- Long enough for the police to arrive in force.
driveFor(WARM_UP_SECONDS)
assertEqual(factions.CurrentStarsCount, 5, "stars")
driveFor(startMeasuring())
stopMeasuring()
local traffic = find("TrafficManager")
print(("the chase: %d corners reached, %d set downs; %d vehicles, %d people, %d sirens; density %d and %d"):format(
      reached, resets, #findAll("DrivableVehicle"), #findAll("HumanoidStatusNPC"), #findAll("PoliceSiren"),
      traffic.MaxCountVehicles, traffic.MaxCountPedestrians))
