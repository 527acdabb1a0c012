-- The level list and the advert and promotion screens.
startIn("Extras")
wait(0.5)
screenshot("extras")

local money = statics("PlayerInfoManager").Money
click("FirstPage")
click("SecondPage")
assertEqual(statics("PlayerInfoManager").Money, money + 2000, "the bonus is paid once")

click("GiftButton")
wait(3.5)
click("Gift/CloseBtn")
assert(not shown("Gift"))

click("WaitButton")
assert(shown("AdsLoading"))
wait(2.1)
assert(not shown("AdsLoading"))

click("OtherGameButton")
wait(4.5)
assert(shown("OtherGame") and not shown("OtherGame/Close"), "an advert cannot be closed at once")
assertEqual(object("OtherGame/Star4"):get("Picture").fill, 0.5)
wait(0.6)
click("OtherGame/Close")
assert(not shown("OtherGame"))

assert(shown("Level2/Lock"))
click("Level2")
wait(3.5)
assert(not shown("Level2/Lock"), "a video opens the next level")

local levels = findAll("LevelButtonController")
assert(levels[1].Button.usable and not levels[2].Button.usable)
click("Levels/LevelButton(Clone)")
waitUntil(function() return scene() == "Game" end, 1, "the first level")
