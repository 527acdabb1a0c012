-- The chase that the benchmarks measure: five stars at the densest traffic, with the hero driving a stolen car round
-- downtown. Everything is scripted and the game's seed is fixed, so that one run compares with the next.
local lap = require "lap"
local player = require "player"
local wanted = require "wanted"

-- Where the lap begins, on the way to its first corner.
local START, START_YAW = vec(50.25, 0, -310), 0
local WARM_UP_SECONDS = 20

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
lap.put(car, vec(0, 0.12, -283), 0)
player.placeAt(vec(-3, 0.12, -284.5), 40)
player.getIn()
lap.put(car, START, START_YAW)

local drive = lap.drive(car, 1, START)
local function driveFor(seconds)
  local stop = now() + seconds
  wanted.hold(5, function()
    drive.steer()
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
      drive.reached, drive.setDowns, #findAll("DrivableVehicle"), #findAll("HumanoidStatusNPC"), #findAll("PoliceSiren"),
      traffic.MaxCountVehicles, traffic.MaxCountPedestrians))
