-- The day's rewards and an achievement pay once: across restarts, and again only on a later day.
local player = require "player"
local menus = require "menus"

local monday = 1767614400
local day = 86400
local function wallet() return statics("PlayerInfoManager") end
local calendar = "Daily/View/Window/Body/Days/"

-- Nothing of today is taken yet.
setDate(monday)
store("DailyDate", "")
store("v1_3_BonusReceiving", '{"$content":0,"$type":"System.Int64"}')
player.skipFirstStart()
-- No plane brings the hero in, so that its gift interrupts nothing.
statics("QwestProfile"):MarkDone("Start with zu")
menus.expectScene("Menu")
wait(0.5)
assert(reachable(calendar .. "Day1"), "the menu opens on the calendar")
assert(not find("DailyManager").rewards[2]:get("PushButton").Usable, "only the first day can be taken")
screenshot("daily_calendar_en")
-- Beside the days, a video for money and one for gems, each as often as the player likes.
local videos = "Daily/View/Window/Body/Videos/"
local money, gems = wallet().Money, wallet().Gems
click(videos .. "Money")
player.watchVideo()
assertEqual(wallet().Money, money + 2000, "the money video")
click(videos .. "Gems")
player.watchVideo()
assertEqual(wallet().Gems, gems + 100, "the gem video")
assert(shown("Daily/View"), "the videos leave the calendar open")
money, gems = wallet().Money, wallet().Gems
click(calendar .. "Day1")
wait(0.6)
assertEqual(wallet().Money, money + 1000, "the first day's money")
assert(not shown("Daily/View"), "the calendar closes")

restart()
menus.expectScene("Menu")
wait(0.5)
assert(not shown("Daily/View"), "taken today")
assertEqual(wallet().Money, money + 1000, "no second payment today")

-- The next day offers the second day, in Chinese this time: the game comes from a Chinese store.
setDate(monday + day)
useChannel("none")
menus.expectScene("Menu")
wait(0.5)
assert(reachable(calendar .. "Day2") and object(calendar .. "Day1/Checked").active, "the second day, the first ticked off")
screenshot("daily_calendar_zh")
click(calendar .. "Day2")
wait(0.6)
assertEqual(wallet().Gems, gems + 50, "the second day's gems")

-- The bonus calendar of the game pays its first bonus at the first start of the day, and only then.
money, gems = wallet().Money, wallet().Gems
menus.play()
local bonuses = find("DailyBonusesManager")
local bonusCount = #bonuses.Bonuses
local first = {Money = bonuses.Bonuses[1].Money, Gems = bonuses.Bonuses[1].Gems}
local second = {Money = bonuses.Bonuses[2].Money, Gems = bonuses.Bonuses[2].Gems}
assertEqual(wallet().Money, money + first.Money, "the day's bonus")
assertEqual(bonuses.currentBonusIndex, 1)
click("BonusButton")
wait(0.3)
assert(reachable("BonusPanel/Close"), "the calendar of bonuses opens")
assertEqual(timeScale(), 0, "and pauses the game")
screenshot("bonus_calendar_zh")
tap("Escape")
wait(0.2)
assert(not shown("BonusPanel") and timeScale() == 1, "it closes and the game goes on")

restart()
menus.play()
assertEqual(wallet().Money, money + first.Money, "one bonus a day")

setDate(monday + 2 * day)
useChannel("overseas")
menus.expectScene("Menu")
wait(0.5)
click(calendar .. "Day3")
wait(0.6)
money, gems = wallet().Money, wallet().Gems
menus.play()
assertEqual(wallet().Gems, gems + second.Gems, "the next bonus on the next day")
assertEqual(wallet().Money, money + second.Money)
-- Opened twice, the calendar shows each bonus once.
for _ = 1, 2 do
  click("BonusButton")
  wait(0.3)
  assertEqual(#object("BonusPanel/List/Viewport/Content").childObjects, bonusCount, "cells")
  if _ == 2 then screenshot("bonus_calendar_en") end
  click("BonusPanel/Close")
  wait(0.2)
end

-- Ten purchases make a buyer; the achievement pays on the tenth and never again.
find("PopupReward").timer = 1e6
local buyer = object("Buyer"):get("GetStoreAchievement")
for _ = 1, 9 do player.buy("Medicine") end
assertEqual(buyer.achiveParams.achiveCounter, 9)
money = wallet().Money
player.buy("Medicine")
waitUntil(function() return shown("AchievementBanner") end, 2, "the achievement banner")
screenshot("achievement_banner_en")
assert(buyer.achiveParams.isDone, "the buyer is done")
assert(wallet().Money >= money + 2000, "the achievement pays")
money = wallet().Money

restart()
menus.play()
find("PopupReward").timer = 1e6
assert(object("Buyer"):get("GetStoreAchievement").achiveParams.isDone, "still done after a restart")
player.buy("Medicine")
wait(0.5)
assertEqual(wallet().Money, money, "and it pays no more")
assert(not shown("AchievementBanner"), "nor shows again")

-- In Chinese, the banner of a level past 25.
useChannel("none")
menus.play()
find("PopupReward").timer = 1e6
local god = object("GodLike"):get("GetLevellAchievement")
god.achiveParams.achiveCounter = 25
local levels = find("LevelManager")
levels:AddExperience(levels.ExpForNextLevel, false)
waitUntil(function() return shown("AchievementBanner") end, 2, "the achievement banner")
assert(god.achiveParams.isDone, "a god")
frames(2)
assertEqual(object("AchievementBanner/Caption"):get("Label").text, "获得成就", "the banner's caption")
screenshot("achievement_banner_zh")
