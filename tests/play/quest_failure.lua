-- A quest that fails pays nothing and can be played again: by death, by the clock, by giving up and by leaving for
-- the menu, each in the middle of a task.
local player = require "player"
local quests = require "quests"
local menus = require "menus"

local function money() return statics("PlayerInfoManager").Money end
local function gems() return statics("PlayerInfoManager").Gems end
local function hub() return find("GameEventManager") end
local function running(name)
  for _, quest in pairs(hub().ActiveQwests) do
    if quest.Name == name then return true end
  end
end

local function enterGame()
  waitUntil(function() return not shown("WaitingPanel") and find("PopupReward") end, 2, "the game to start")
  find("PopupReward").timer = 1e6
  player.hero().Immortal = false
end

-- From its start point, as a player who has come there.
local function begin(name, kind)
  quests.choose(name)
  player.placeAt(find("QwestStart").position + vec(0, 0, -6), 0)
  quests.walkIn()
  quests.readDialogs()
  quests.assertTask(kind)
end

local function assertFailed(name, before, what)
  waitUntil(function() return not running(name) end, 3, what .. " to end the quest")
  assert(not shown("QuestTimer"), what .. ": the clock is gone")
  assertEqual(gems(), before.gems, what .. ": gems")
  assert(quests.offered(name), what .. ": the quest is offered again")
end

player.skipFirstStart()
statics("QwestProfile"):MarkDone("Start with zu")
statics("QwestProfile"):MarkDone("Special delivery")
loadScene("Game")
enterGame()

-- Dying halfway to the town hall; the hospital's fee is all that changes hands.
local before = {money = money(), gems = gems()}
begin("Town hall papers", "ReachPointTask")
player.walkTo(quests.target())
quests.assertTask("ReachPointTask")
player.hero():OnHit("Bullet", nil, 1000, vec(0, 0, 0), vec(0, 0, 1), 0)
waitUntil(function() return shown("Rewards/Revive") end, 5, "the revive popup")
click("Rewards/Revive/Close")
assertFailed("Town hall papers", before, "dying")
waitUntil(function() return not player.hero().Dead end, 8, "the resurrection")
waitUntil(function() return not shown("DeadPanel") end, 8, "the black screen to clear")
assertEqual(money(), before.money - 500, "only the hospital's fee")

-- Played again from the start, it pays.
before = {money = money(), gems = gems()}
begin("Town hall papers", "ReachPointTask")
for _ = 1, 4 do player.walkTo(quests.target(), 1) end
waitUntil(function() return shown("MissionComplete") end, 8, "the reward")
quests.readDialogs()
assertEqual(gems(), before.gems + 20, "the town hall's gems")

-- The clock runs out on the way to the clinic's car.
before = {money = money(), gems = gems()}
begin("Clinic run", "StealAVehicleTask")
assert(shown("QuestTimer"), "the clock runs")
local clock = find("QwestTimerManager")
clock.currentTimerValue = 1.5
wait(0.5)
assertEqual(object("QuestTimer"):get("Label").Text, "00:01")
assertFailed("Clinic run", before, "the time running out")
assertEqual(money(), before.money, "the time running out: money")

-- Giving up in the mission centre.
begin("Clinic run", "StealAVehicleTask")
click("MissionButton")
wait(0.3)
assert(shown("QuestPanel/Body/Chosen"), "the chosen quest is shown")
click("QuestPanel/Body/Chosen/GiveUp")
screenshot("quest_give_up")
click("QuestPanel/Body/Question/Confirm")
click("ResumeButton")
assertFailed("Clinic run", before, "giving up")
assertEqual(money(), before.money, "giving up: money")

-- Leaving for the menu in the middle of the drive.
begin("Clinic run", "StealAVehicleTask")
tap("Escape")
wait(0.3)
click("ExitButton")
menus.expectScene("Menu")
menus.play()
enterGame()
assert(not running("Clinic run") and not hub().MarkedQwest, "nothing runs after the menu")
assertFailed("Clinic run", before, "leaving for the menu")
assertEqual(money(), before.money, "leaving for the menu: money")
begin("Clinic run", "StealAVehicleTask")
assertEqual(object("QuestTimer"):get("Label").Text, "02:00", "the clock starts afresh")
