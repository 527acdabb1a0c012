-- The first quest: reach a point, take a car, drive it to a point and leave it there. It stays done.
local player = require "player"
local quests = require "quests"

player.startGame()
player.switchToPlainHero()
find("TrafficManager").MaxCountVehicles = 0
local money = statics("PlayerInfoManager").Money

-- The mission centre opens by its key too, and its close button leaves the wallet in sight.
waitUntil(function() return shown("MissionButton") end, 10, "the mission button")
tap("J")
wait(0.3)
assert(shown("QuestPanel"), "J opens the mission centre")
local gems = object("PausePanel/Buttons/Wallet/Gems"):get("Box").ScreenArea
local close = object("QuestPanel/Close"):get("Box").ScreenArea
assert(gems.x + gems.width <= close.x, "the gems are clear of the close button")
click("QuestPanel/Close")
wait(0.3)

quests.choose("Special delivery")
assertEqual(object("QuestPanel/Body/Chosen/Reward"):get("Label").Text, "Reward: Money +1200, XP +600")
wait(0.5)
screenshot("quest_start_point")
quests.walkIn()
wait(1)
screenshot("quest_dialog")
local car = quests.takeTheDeliveryTaxi()
player.getOut()
quests.assertTask("StealAVehicleTask")
player.getIn()
player.driveTo(quests.target())
quests.assertTask("LeaveACarAtPointTask")
screenshot("quest_drive")

player.driveTo(quests.target(), 13, 6)
quests.goOnToDialog()
quests.readDialogs()
key("S", true)
waitUntil(function() return car:get("Body").Speed < 1 end, 3, "the car to stop")
key("S", false)
tap("E")
waitUntil(quests.inDialog, 8, "the closing words")
quests.readDialogs()
screenshot("quest_done")
assert(shown("MissionComplete"), "the reward is announced")
assertEqual(object("MissionComplete/Reward"):get("Label").Text, "Money +1200 XP +600")
assertEqual(object("MissionComplete/Header"):get("Label").Text, "Mission complete")
assertEqual(statics("PlayerInfoManager").Money, money + 1200)
assert(not car.ActiveInScene, "the car is taken away")

restart()
player.startGame()
assert(not find("StartPlane"), "a player who has played the opening starts on the ground, without the plane")
assert(not quests.offered("Special delivery"), "a quest that is done is not offered again")
assertEqual(statics("PlayerInfoManager").Money, money + 1200)
