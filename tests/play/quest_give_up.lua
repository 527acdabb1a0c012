-- Giving up one quest fails that one alone. The guided opening cannot be given up: it goes on beside the next quest.
local player = require "player"
local quests = require "quests"

local function hub() return find("GameEventManager") end
local function running()
  local names = {}
  for _, quest in pairs(hub().ActiveQwests) do names[#names + 1] = quest.Name end
  return table.concat(names, ", ")
end
local RECORDS = "QuestPanel/Body/Records/"

player.skipFirstStart()
loadScene("Game")
waitUntil(function() return not shown("WaitingPanel") and find("PopupReward") end, 2, "the game to start")
find("PopupReward").timer = 1e6
find("TrafficManager").MaxCountVehicles = 0

quests.choose("Start with zu")
quests.walkIn()
quests.readDialogs()
quests.assertTask("ReachPointTask")

-- The mission centre's give-up lets the player choose another quest, and the opening runs on.
wait(0.5)
click("MissionButton")
wait(0.3)
waitUntil(function() return reachable("QuestPanel/Body/Chosen/GiveUp") end, 2, "the chosen quest")
click("QuestPanel/Body/Chosen/GiveUp")
click("QuestPanel/Body/Question/Confirm")
waitUntil(function() return reachable("QuestPanel/Body/Offered") end, 2, "the list of quests")
assertEqual(running(), "Start with zu", "the opening after giving it up")
assert(shown(RECORDS .. "Record1") and not shown(RECORDS .. "Record1/Cancel"), "the opening's row offers no cancel")
click("QuestPanel/Close")
wait(0.3)

quests.choose("Special delivery")
quests.walkIn()
quests.readDialogs()
assertEqual(running(), "Start with zu, Special delivery", "both quests")

-- Cancelling the delivery's row fails the delivery only.
wait(0.5)
click("MissionButton")
wait(0.3)
waitUntil(function() return reachable(RECORDS .. "Record2/Cancel") end, 2, "the delivery's row")
screenshot("quest_rows_en")
click(RECORDS .. "Record2/Cancel")
waitUntil(function() return not shown(RECORDS .. "Record2") end, 2, "the delivery's row to go")
assertEqual(running(), "Start with zu", "the opening after the delivery's cancel")
assert(reachable("QuestPanel/Body/Offered"), "the choice is dropped with the delivery")
click("QuestPanel/Close")
wait(0.3)
assert(quests.offered("Special delivery"), "the delivery is offered again")
