-- An hour of play that the benchmarks measure: minutes played alike, so that the last compares with the second. In
-- each, the hero takes "Clinic run" at its start point, steals the car that it asks for, drives it round downtown with
-- five stars on him through the traffic, loses the police, and gives the quest up in the mission centre, which offers
-- it again; between the laps he crosses the island and back. HOUR_MINUTES, of the game's time, sets the length (60).
local player = require "player"
local quests = require "quests"
local wanted = require "wanted"

local MINUTES = math.tointeger(tonumber(os.getenv("HOUR_MINUTES") or "60"))
local MINUTE = 60
-- The lap round the town hall and the towers, as the chase drives it.
local ROUTE = {vec(50, 0, 33), vec(-138, 0, 33), vec(-138, 0, -153), vec(40, 0, -153)}
local CRUISE, CORNERING, REACHED, STUCK_SECONDS = 20, 7, 12, 3
-- The far side of the island, where the car is taken for a while in each minute, so that the city's sectors change.
local FAR, FAR_YAW = vec(-114, 0.5, -68.7), 90
-- Of each minute: the chase ends this long before its end, to leave time to lose the police and give the quest up.
local CALM_SECONDS = 12

local function yawOf(direction) return math.deg(math.atan(direction.x, direction.z)) end
local function turnBetween(from, to) return (yawOf(to) - yawOf(from) + 180) % 360 - 180 end

local function put(car, position, yaw)
  car.position, car.euler = position, vec(0, yaw, 0)
  car.MainRigidbody.Velocity = vec(0, 0, 0)
end

player.skipFirstStart()
for _, done in ipairs({"Special delivery", "Town hall papers"}) do statics("QwestProfile"):MarkDone(done) end
player.startGame()
player.switchToPlainHero()
player.hero().Immortal = true
local factions = find("FactionsManager")
local clock = find("QwestTimerManager")
local reached, setDowns = 0, 0

-- Round the lap with the stars held, set down at the last corner reached when a road block holds the car.
local function chase(car, from, until_)
  local corner, last, moving = from % #ROUTE + 1, ROUTE[from], now()
  put(car, last + vec(0, 0.5, 0), yawOf(ROUTE[corner] - last))
  wanted.hold(5, function()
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
      moving, setDowns = now(), setDowns + 1
    end
    return now() >= until_
  end, until_ - now() + 1, "the end of the chase")
  for _, name in ipairs({"W", "S", "A", "D"}) do key(name, false) end
end

local function minute()
  local ends = now() + MINUTE
  beginMinute()
  -- The quest, from its start point.
  waitUntil(function() return not player.hero().currentRagdoll end, 30, "the hero to get up")
  quests.choose("Clinic run")
  if not quests.inDialog() then
    player.placeAt(find("QwestStart").position + vec(0, 0, -3))
    wait(0.5)
    if not quests.inDialog() then quests.walkIn() end
  end
  quests.readDialogs()
  quests.assertTask("StealAVehicleTask")
  -- Its clock would otherwise end it in the chase, with a question that stops the play.
  clock.currentTimerValue = 10 * MINUTE
  -- A taxi at the kerb by the start, where the chase takes its car.
  local car = find("PoolManager"):GetFromPool("@vehicles/cars/taxi", vec(0, 0.12, -283)):get("DrivableVehicle")
  car.euler = vec(0, 0, 0)
  player.placeAt(vec(-3, 0.12, -284.5), 40)
  player.getIn()
  -- The lap from one corner, the far side of the island, and the lap from the opposite corner.
  local chaseEnds = ends - CALM_SECONDS
  chase(car, 4, now() + (chaseEnds - now()) / 2)
  find("PlayerInteractionsManager"):TeleportPlayerToPosition(FAR, {0, FAR_YAW, 0})
  wait(3)
  chase(car, 2, chaseEnds)
  assertEqual(factions.CurrentStarsCount, 5, "stars at the end of the chase")
  -- The police lose him, and he gives the quest up.
  factions:ChangePlayerRelations("Police", -factions:GetPlayerRelationsValue("Police"))
  -- Back at the kerb by the start, where he gets out at rest, whatever the chase made of the car.
  find("PlayerInteractionsManager"):TeleportPlayerToPosition(vec(0, 0.5, -283), {0, 0, 0})
  put(car, vec(0, 0.5, -283), 0)
  wait(1)
  player.getOut()
  waitUntil(function() return shown("MissionButton") end, 5, "the mission centre's button")
  click("MissionButton")
  waitUntil(function() return reachable("QuestPanel/Body/Chosen/GiveUp") end, 2, "the chosen quest")
  click("QuestPanel/Body/Chosen/GiveUp")
  click("QuestPanel/Body/Question/Confirm")
  click("ResumeButton")
  waitUntil(function() return quests.offered("Clinic run") end, 3, "the quest to be offered again")
  find("PoolManager"):ReturnToPool(car.host)
  waitUntil(function() return now() >= ends end, MINUTE, "the end of the minute")
end

startMeasuring()
for index = 1, MINUTES do
  minute()
  if index == 2 then report("heap_mb_second", allocatedMegabytes()) end
end
report("heap_mb_last", allocatedMegabytes())
stopMeasuring()
print(("the hour: %d minutes, %d corners reached, %d set downs; %d vehicles, %d people, %d sirens at the end"):format(
      MINUTES, reached, setDowns, #findAll("DrivableVehicle"), #findAll("HumanoidStatusNPC"), #findAll("PoliceSiren")))
