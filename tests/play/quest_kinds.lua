-- The quests after the first delivery: laps against the clock, cases taken from a gang, a combo, and a rampage with a
-- lent minigun.
local player = require "player"
local arms = require "arms"
local story = require "story"

player.skipFirstStart()
statics("QwestProfile"):MarkDone("Start with zu")
statics("QwestProfile"):MarkDone("Special delivery")
loadScene("Game")
waitUntil(function() return not shown("WaitingPanel") and find("PopupReward") end, 2, "the game to start")
find("PopupReward").timer = 1e6
player.switchToPlainHero()
player.hero().Immortal = true
arms.clearStreets()

story.laps(function() screenshot("quest_laps") end)
story.luggage(function() screenshot("quest_cases") end)
story.spree()
story.rampage(function() screenshot("quest_rampage") end)
assertEqual(find("FactionsManager").CurrentStarsCount, 0, "the police forget the rampage")
