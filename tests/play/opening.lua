-- A new player's first quests: across the square and a sprint, a medicine kit from the shop, and a pistol in hand.
-- Only then can the hero change his shape.
local player = require "player"
local quests = require "quests"
local shop = require "shop"
local guide = require "guide"

local TRANSFORM = "Character/OnGroundControls/Transformation"

local function walkInAndListen(name)
  quests.choose(name)
  quests.walkIn()
  quests.readDialogs()
end

-- Walks straight at the marked point until it counts. The guide may stop the hero there with a mask.
local function reachPoint()
  local task = quests.task()
  player.lookAlong((quests.target() - player.hero().position):flat())
  key("W", true)
  waitUntil(function() return quests.task() ~= task end, 20, "the point to count")
  key("W", false)
  wait(0.5)
end

local function waitForReward(money, what)
  waitUntil(function() return shop.wallet().Money > money end, 8, what)
  quests.readDialogs()
  waitUntil(function() return not shown("MissionComplete") end, 4, "the reward panel to go")
end

player.skipFirstStart()
loadScene("Game")
waitUntil(function() return not shown("WaitingPanel") and find("PopupReward") end, 2, "the game to start")
find("PopupReward").timer = 1e6
wait(1)
assert(not shown(TRANSFORM), "a new hero cannot transform yet")

-- The opening lies on top of the list.
waitUntil(function() return shown("MissionButton") end, 10, "the mission centre to open")
click("MissionButton")
wait(0.3)
assertEqual(findAll("MissionItem")[1].qwest.Name, "Start with zu", "the quest on top")
findAll("MissionItem")[1].host.Name = "Opening"
click("Opening/GetButton")
click("QuestPanel/Close")

local money = shop.wallet().Money
quests.walkIn()
quests.readDialogs()
for point = 1, 3 do
  quests.assertTask("ReachPointTask")
  reachPoint()
  quests.readDialogs()
  -- The guide asks for a sprint at the first point, and lets go once the sprint button is pressed.
  if point == 1 then
    waitUntil(function() return reachable("OnGroundControls/Sprint") and shown("GuideMask") end, 2, "the guide to ask for a sprint")
    tap("Left Shift")
  end
end
quests.assertTask("TrainingInputTask")
screenshot("opening_sprint")
key("Left Shift", true)
wait(1)
assert(shop.wallet().Money == money, "a second's sprint is not enough")
waitForReward(money, "the sprint to count")
key("Left Shift", false)
assertEqual(shop.wallet().Money, money + 500)
waitUntil(function() return shown(TRANSFORM) end, 3, "the transformation button")
screenshot("opening_done")

-- The guide has the new hero try the transformation, there and back.
assertEqual(guide.follow("keys", nil, 8), "Transformation")
waitUntil(function() return guide.tip() == 5 end, 14, "the tip to turn back")
tap("T")
waitUntil(function() return not player.vehicle() end, 5, "the robot again")

-- A medicine kit, which counts only once the shop is closed. The guide leads there by way of the pistol and its
-- batteries, and while it leads, the shop charges nothing.
money = shop.wallet().Money
walkInAndListen("Stock up")
quests.assertTask("BuyGameItemTask")
repeat
  local step = guide.follow("keys")
  wait(0.3)
  if step == "Medicine" then assert(not quests.offered("Gear up"), "the quest waits for the shop to close") end
until step == "ShopClose"
waitForReward(money, "the reward for the kit")
assertEqual(shop.wallet().Money, money + 300)
assert(shop.owned("Medicine") > 0, "the kit is owned")
assertEqual(guide.follow("keys"), "WeaponButton")
click("ChooseWeaponPanel/Window/Close")

-- A pistol, bought and taken in hand.
money = shop.wallet().Money
walkInAndListen("Gear up")
quests.assertTask("TrainingBuyItemTask")
shop.wallet().Money = shop.wallet().Money + 300
shop.open()
shop.select("Pistol")
shop.buySelected()
shop.close()
waitForReward(money + 300 - 300, "the reward for the pistol")
assert(shop.equipped("Pistol"), "the pistol is in the loadout")

restart()
player.skipFirstStart()
loadScene("Game")
waitUntil(function() return not shown("WaitingPanel") and find("PopupReward") end, 2, "the game to start again")
wait(1)
assert(shown(TRANSFORM), "the hero can still transform after a restart")
for _, name in ipairs({"Start with zu", "Stock up", "Gear up"}) do
  assert(not quests.offered(name), name .. " is not offered again")
end
