-- An hour of play that the benchmarks measure: minutes played alike, so that the last compares with the second. In
-- each, the hero takes "Clinic run" at its start point, steals the car that it asks for, drives it round downtown with
-- five stars on him through the traffic, loses the police, and gives the quest up in the mission centre, which offers
-- it again; between the laps he crosses the island and back. HOUR_MINUTES, of the game's time, sets the length (60).
local lap = require "lap"
local player = require "player"
local quests = require "quests"
local wanted = require "wanted"

local MINUTES = math.tointeger(tonumber(os.getenv("HOUR_MINUTES") or "60"))
local MINUTE = 60
-- The far side of the island, where the car is taken for a while in each minute, so that the city's sectors change.
local FAR, FAR_YAW = vec(-114, 0.5, -68.7), 90
-- Of each minute: the chase ends this long before its end, to leave time to lose the police and give the quest up.
local CALM_SECONDS = 12

player.skipFirstStart()
for _, done in ipairs({"Special delivery", "Town hall papers"}) do statics("QwestProfile"):MarkDone(done) end
player.startGame()
player.switchToPlainHero()
player.hero().Immortal = true
local factions = find("FactionsManager")
local clock = find("QwestTimerManager")
local reached, setDowns = 0, 0

-- Round the lap, as the chase drives it, from one of its corners with the stars held.
local function chase(car, from, until_)
  local corner, last = from % #lap.ROUTE + 1, lap.ROUTE[from]
  local drive = lap.drive(car, corner, last)
  lap.put(car, last + vec(0, 0.5, 0), lap.yawOf(lap.ROUTE[corner] - last))
  wanted.hold(5, function()
    drive.steer()
    return now() >= until_
  end, until_ - now() + 1, "the end of the chase")
  lap.release()
  reached, setDowns = reached + drive.reached, setDowns + drive.setDowns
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
  lap.put(car, vec(0, 0.5, -283), 0)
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
