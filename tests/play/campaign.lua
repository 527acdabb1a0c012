-- The story after the opening, quest after quest to each reward, with a restart halfway that brings the robot back
-- and the game in Chinese. The hero is put near a distant target, but every task is played.
local player = require "player"
local quests = require "quests"
local arms = require "arms"

local function money() return statics("PlayerInfoManager").Money end
local function gems() return statics("PlayerInfoManager").Gems end
local function hub() return find("GameEventManager") end

local function enterGame()
  waitUntil(function() return not shown("WaitingPanel") and find("PopupReward") end, 2, "the game to start")
  find("PopupReward").timer = 1e6
  player.hero().Immortal = true
  arms.clearStreets()
end

-- From its start point, as a player who has come there.
local function begin(name, kind, shots)
  if shots then
    waitUntil(function() return shown("MissionButton") end, 10, "the mission centre to open")
    click("MissionButton")
    wait(0.4)
    screenshot("mission_centre_" .. shots)
    click("ResumeButton")
    wait(0.3)
  end
  quests.choose(name)
  player.placeAt(find("QwestStart").position + vec(0, 0, -6), 0)
  quests.walkIn()
  if shots then
    wait(0.6)
    screenshot("dialog_" .. shots)
  end
  quests.readDialogs()
  quests.assertTask(kind)
end

-- The reward is announced and paid; the fallen may have dropped some cash besides.
local function finish(name, before, reward, shot)
  waitUntil(function() return shown("MissionComplete") end, 10, name .. "'s reward")
  local banner = object("MissionComplete/Reward"):get("Label").Text
  assert(banner:find("+" .. reward, 1, true), name .. ": " .. banner)
  if shot then screenshot(shot) end
  quests.readDialogs()
  waitUntil(function() return not shown("MissionComplete") end, 4, "the reward panel to go")
  assert(money() + gems() >= before + reward, name .. " is paid")
  assert(statics("QwestProfile"):IsDone(name) or quests.offered(name), name .. " is done")
end

-- Walks to the marked target until it is reached or somebody speaks; from `lead` metres before it when given.
local function walkOn(lead)
  local target = quests.target()
  if lead and (target - player.hero().position):flat():length() > lead then
    player.placeAt(target - (target - player.hero().position):flat():normalized() * lead, 0)
  end
  player.lookAlong((target - player.hero().position):flat())
  key("W", true)
  waitUntil(function()
    return quests.inDialog() or distance(quests.target(), target) > 0.1 or
               (target - player.hero().position):flat():length() < 1
  end, 60, "the target")
  key("W", false)
  frames(2)
end

local function walkQuest(name, reward, lead, shots)
  local before = money() + gems()
  begin(name, "ReachPointTask", shots)
  if shots then screenshot("task_panel_" .. shots) end
  while not quests.inDialog() and not shown("MissionComplete") do walkOn(lead) end
  finish(name, before, reward, shots and ("reward_" .. shots))
end

local function gangster(position) return arms.person(position, 1, "gangster") end
local function shootDown(victim)
  player.aimAt(victim)
  arms.fireUntil(function() return victim.Dead end, 3, "the shot to kill")
end

local function carAt(position, yaw)
  local car = find("PoolManager"):GetFromPool("@vehicles/cars/taxi", position)
  car.euler = vec(0, yaw, 0)
  return car
end

-- Drives from point to point until somebody speaks.
local function driveUntilWords(points)
  for _, point in ipairs(points) do
    local done, problem = pcall(player.driveTo, point, 6, 14, function()
      if quests.inDialog() then error("words", 0) end
    end)
    if not done then
      for _, name in ipairs({"W", "A", "S", "D"}) do key(name, false) end
      if problem == "words" then return end
      error(problem, 0)
    end
  end
end

local function stop(car)
  key("S", true)
  waitUntil(function() return car:get("Body").Speed < 1 end, 4, "the car to stop")
  key("S", false)
end

player.skipFirstStart()
for _, done in ipairs({"Start with zu", "Stock up", "Gear up"}) do statics("QwestProfile"):MarkDone(done) end
loadScene("Game")
enterGame()
local started = now()

-- A car for Mira, which a robot cannot drive.
local before = money()
player.switchToPlainHero()
begin("Special delivery", "ReachPointTask", "en")
screenshot("task_panel_en")
player.walkTo(quests.target())
quests.assertTask("StealAVehicleTask")
local car = carAt(vec(2, 0, -322), 90)
player.walkTo(vec(2, 0, -319.5))
player.getIn()
quests.assertTask("DriveToPointTask")
player.driveTo(quests.target())
quests.assertTask("LeaveACarAtPointTask")
player.driveTo(quests.target(), 13, 6)
quests.goOnToDialog()
quests.readDialogs()
stop(car)
tap("E")
finish("Special delivery", before, 1200)

-- The cases, taken back from the gang one by one.
before = money()
begin("Lost luggage", "ReachPointTask")
player.walkTo(quests.target(), 0.5)
quests.assertTask("CollectItemsTask")
arms.take("Pistol")
local here = player.hero().position
key("Mouse2", true)
wait(0.3)
for i = 1, 3 do shootDown(gangster(here + vec(-8 + 8 * (i - 1), 0, 14))) end
key("Mouse2", false)
wait(1)
local spots = {}
for _, case in ipairs(findAll("QuestPickUp")) do spots[#spots + 1] = case.position end
assertEqual(#spots, 3, "cases dropped")
for i = 1, 2 do player.walkTo(spots[i], 0.3) end
player.lookAlong((spots[3] - player.hero().position):flat())
key("W", true)
waitUntil(function() return shown("MissionComplete") end, 8, "the last case")
key("W", false)
finish("Lost luggage", before, 1500)

-- Three laps against the clock; the quest can be run again.
before = money()
begin("Laps", "ReachPointTask")
assert(shown("QuestTimer"), "the clock runs")
for _ = 1, 6 do player.walkTo(quests.target(), 0.5) wait(0.3) end
finish("Laps", before, 400)
assert(quests.offered("Laps"), "the laps can be run again")

-- A combo, then a rampage with a lent minigun.
before = money()
begin("Spree", "ComboTask")
arms.take("Rifle")
player.placeAt(player.marker("Start"), 0)
here = player.hero().position
key("Mouse2", true)
wait(0.3)
for i = 1, 3 do shootDown(gangster(here + vec(-6 + 6 * (i - 1), 0, 16))) end
key("Mouse2", false)
finish("Spree", before, 1800)

before = money()
begin("Rampage", "MassacreTask")
player.placeAt(player.marker("Start"), 0)
here = player.hero().position
key("Mouse2", true)
wait(0.3)
for i = 1, 12 do shootDown(gangster(here + vec(-11 + 2 * (i - 1), 0, 18))) end
key("Mouse2", false)
finish("Rampage", before, 2500)
assert(quests.offered("The boss"), "the boss waits")

-- Papers for the town hall, paid in gems.
walkQuest("Town hall papers", 20, 15)

-- Halfway: a new start brings the robot back, and the game now speaks Chinese.
restart()
store("lang", "zh")
player.startGame()
enterGame()
assert(not quests.offered("Town hall papers") and quests.offered("Clinic run"), "the story goes on after the restart")
assertEqual(find("PlayerManager").Player.name:find("runner"), nil, "the robot is back")

-- Drugs to the homes against the clock, in a car; a medicine kit besides.
before = money()
local kits = require("shop").owned("Medicine")
player.switchToPlainHero()
begin("Clinic run", "StealAVehicleTask", "zh")
screenshot("task_panel_zh")
car = carAt(player.hero().position + vec(4, 0, 0), 180)
player.walkTo(car.position + vec(-2.5, 0, 0))
player.getIn()
quests.assertTask("DriveToPointTask")
driveUntilWords({vec(-135, 0, -150), vec(-220, 0, -150), quests.target()})
finish("Clinic run", before, 800, "reward_zh")
assert(require("shop").owned("Medicine") > kits, "the kit is given")
player.getOut()

walkQuest("Precinct favour", 900, 15)
walkQuest("Harbour lights", 1000, 15)
walkQuest("Tower tour", 1100, 15)

-- A guest's car to the west hotels.
before = money()
begin("Hotel shuttle", "StealAVehicleTask")
car = carAt(player.hero().position + vec(4, 0, 0), 270)
player.walkTo(car.position + vec(0, 0, 2.5))
player.getIn()
quests.assertTask("LeaveACarAtPointTask")
-- Round the plaza, which the street does not cross, clear of the avenues' medians.
for _, corner in ipairs({vec(51, 0, -235), vec(51, 0, -144), vec(-51, 0, -144), vec(-51, 0, -235)}) do
  player.driveTo(corner, 6, 12)
end
player.driveTo(quests.target(), 6, 8)
stop(car)
player.getOut()
finish("Hotel shuttle", before, 1500)

walkQuest("Homecoming", 2000, 15)
print(("the story took %.0f s of play"):format(now() - started))
