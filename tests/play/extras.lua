-- The level list and the advert and promotion screens.
startIn("Extras")
wait(0.5)
screenshot("extras")

local money = statics("PlayerInfoManager").Money
click("FirstPage")
click("SecondPage")
assertEqual(statics("PlayerInfoManager").Money, money + 2000, "the bonus is paid once")

click("GiftButton")
-- Its video pays nothing: the panel only says thank you.
money = statics("PlayerInfoManager").Money
click("Gift/GetBtn")
wait(3.5)
assertEqual(statics("PlayerInfoManager").Money, money, "the reward panel's video pays nothing")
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
click("OtherGame/Area")
assert(shown("OtherGame"), "a tap on the advert leaves it open")
wait(0.6)
click("OtherGame/Close")
assert(not shown("OtherGame"))

-- The product's screen shows the price that the store never sets, and closes only after a while, like the others.
click("ProductButton")
wait(0.5)
assert(shown("Product") and not shown("Product/Close"), "the product's screen, not closable at once")
assertEqual(object("Product/Text"):get("Label").Text, "", "the price that is never set")
-- Its button buys nothing: no store is asked, and nothing is paid or stored.
local gems, keys = statics("PlayerInfoManager").Gems, #storedKeys()
click("Product/Area")
click("Product/Buy")
frames(2)
assert(statics("PlayerInfoManager").Gems == gems and #storedKeys() == keys and shown("Product"), "the button bought")
wait(5)
click("Product/Close")
assert(not shown("Product"))

assert(shown("Level2/Lock"))
click("Level2")
wait(3.5)
assert(not shown("Level2/Lock"), "a video opens the next level")

-- The reset button loads the scene afresh, and the opened level stays open.
find("LevelSelectManager").LevelsCount = 7
click("Reset")
waitUntil(function() return find("LevelSelectManager") and find("LevelSelectManager").LevelsCount == 5 end, 2,
  "the scene to load again")
wait(0.2)
assert(not shown("Level2/Lock"), "the opened level outlives the reload")

local levels = findAll("LevelButtonController")
assert(levels[1].Button.usable and not levels[2].Button.usable)
click("Levels/LevelButton(Clone)")
waitUntil(function() return scene() == "Game" end, 1, "the first level")
