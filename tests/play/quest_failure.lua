-- Dying, the clock running out, giving up and leaving for the menu in the middle of a task pay nothing, and the quest
-- can be played again.
local player = require "player"
local quests = require "quests"
local menus = require "menus"
local story = require "story"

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
  -- One who still stands on the start point begins at once.
  if not quests.inDialog() then
    player.placeAt(find("QwestStart").position + vec(0, 0, -6), 0)
    quests.walkIn()
  end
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
find("PlayerInfoManager"):SetInfoValue("Money", 3000)

-- Dying halfway round the town hall pays nothing, and the quest waits where it was.
local before = {money = money(), gems = gems()}
begin("Town hall papers", "ReachPointTask")
player.walkTo(quests.target())
local second = quests.target()
player.walkTo(player.hero().position + (second - player.hero().position):normalized() * 8)
player.hero():OnHit("Bullet", nil, 1000, vec(0, 0, 0), vec(0, 0, 1), 0)
waitUntil(function() return shown("Rewards/Revive") end, 5, "the revive popup")
click("Rewards/Revive/Close")
waitUntil(function() return not player.hero().Dead end, 8, "the resurrection")
waitUntil(function() return not shown("DeadPanel") end, 8, "the black screen to clear")
assertEqual(money(), before.money - 500, "only the hospital's fee")
assertEqual(gems(), before.gems, "dying: gems")
assert(running("Town hall papers") and distance(quests.target(), second) < 0.1, "the quest waits at its task")

-- Back where it was, the rest of it is played and pays.
player.placeAt(second + vec(0, 0, -10), 0)
while not quests.inDialog() do story.walkOn() end
assert(shown("MissionComplete"), "the reward is announced")
screenshot("quest_reward_en")
quests.readDialogs()
waitUntil(function() return not shown("MissionComplete") end, 4, "the reward panel to go")
assertEqual(gems(), before.gems + 20, "the town hall's gems")

-- The clock runs out on the way to the clinic's car.
before = {money = money(), gems = gems()}
begin("Clinic run", "StealAVehicleTask")
assert(shown("QuestTimer"), "the clock runs")
local clock = find("QwestTimerManager")
clock.currentTimerValue = 1.5
-- The offer of more time for a video is turned down.
waitUntil(function() return object("QuestTimer"):get("Label").Text == "00:01" end, 2, "the clock to show the last second")
waitUntil(function() return reachable("NoButton") end, 2, "the offer of more time")
click("NoButton")
assertFailed("Clinic run", before, "the time running out")
assertEqual(money(), before.money, "the time running out: money")

-- Giving up in the mission centre.
begin("Clinic run", "StealAVehicleTask")
wait(0.5)
click("MissionButton")
waitUntil(function() return reachable("QuestPanel/Body/Chosen/GiveUp") end, 2, "the chosen quest")
click("QuestPanel/Body/Chosen/GiveUp")
screenshot("quest_give_up")
click("QuestPanel/Body/Question/Confirm")
click("ResumeButton")
assertFailed("Clinic run", before, "giving up")
assertEqual(money(), before.money, "giving up: money")

-- Cancelling it from its row among the running quests, which tells how far it has come.
begin("Clinic run", "StealAVehicleTask")
wait(0.5)
click("MissionButton")
local row = "QuestPanel/Body/Records/Record1"
waitUntil(function() return reachable(row .. "/Cancel") end, 2, "the running quest's row")
assert(not shown("QuestPanel/Body/Records/None"), "no empty row beside a running quest")
assertEqual(object(row .. "/Status"):get("Label").Text, "Clinic run: Take a car", "the row's status")
click(row)
assert(hub().MarkedQwest and hub().MarkedQwest.Name == "Clinic run", "a click on the row marks its quest")
click(row .. "/Cancel")
waitUntil(function() return shown("QuestPanel/Body/Records/None") end, 2, "the empty row")
assert(not shown(row), "the cancelled quest's row is gone")
click("ResumeButton")
assertFailed("Clinic run", before, "cancelling from the row")
assertEqual(money(), before.money, "cancelling from the row: money")

-- Leaving for the menu in the middle of the drive.
begin("Clinic run", "StealAVehicleTask")
tap("Escape")
menus.press("ExitButton")
menus.press("YesButton")
menus.expectScene("Menu")
menus.play()
enterGame()
assert(not running("Clinic run") and not hub().MarkedQwest, "nothing runs after the menu")
assertFailed("Clinic run", before, "leaving for the menu")
assertEqual(money(), before.money, "leaving for the menu: money")
begin("Clinic run", "StealAVehicleTask")
assertEqual(object("QuestTimer"):get("Label").Text, "02:00", "the clock starts afresh")
