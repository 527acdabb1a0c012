-- One damaged value of a played profile is read as its default, and costs nothing else: the old-save conversion
-- leaves a profile of this version alone whatever its version key, the items bought stay behind a damaged count,
-- and a damaged list of quests done stays as it is until a quest ends.
local player = require "player"
local shop = require "shop"

local function enterMenu()
  restart()
  waitUntil(function() return scene() == "Menu" end, 1, "the menu")
  frames(3)
end

player.startGame()
find("PlayerInfoManager"):SetInfoValue("LvL", 10)
find("PlayerInfoManager"):SetInfoValue("Money", 5000)
shop.open()
shop.select("Knife")
shop.buySelected()
shop.close()
local money = statics("PlayerInfoManager").Money
assert(shop.owned("Knife") == 1 and money < 5000, "the knife is bought")

local function assertKept(what)
  assertEqual(statics("PlayerInfoManager").Money, money, "the money with " .. what)
  assert(statics("QwestProfile"):IsDone("Start with zu"), "the first quest is done with " .. what)
end

-- None at all, another kind of entry, and texts that name no version.
for _, version in ipairs({false, 7, '{"$content":"seven"}', "-1", ""}) do
  local what = "the version key " .. tostring(version)
  store("VersionKey", version or nil)
  enterMenu()
  assert(not shown("MigrationNote"), "no conversion with " .. what)
  assertKept(what)
  loadScene("Game")
  waitUntil(function() return find("ShopManager") end, 2, "the shop with " .. what)
  assertEqual(shop.owned("Knife"), 1, "the knife with " .. what)
end

-- Past a count that cannot be read, the items are read as far as they go; a purchase then stores them all.
for _, count in ipairs({"garbage", '{"$content":-1,"$type":"System.Int32"}', 7}) do
  store("v1_3_BoughtItemsKeysLength", count)
  restart()
  player.startGame()
  assertEqual(shop.owned("Knife"), 1, "the knife behind the count " .. tostring(count))
end
shop.open()
shop.select("Pistol")
shop.buySelected()
shop.close()
restart()
player.startGame()
assert(shop.owned("Knife") == 1 and shop.owned("Pistol") >= 1, "both the knife and the pistol")

local damaged = '{"$content":{"Start with zu":tr'
store("v1_3_QwestStatus", damaged)
enterMenu()
click("PlayButton")
waitUntil(function() return scene() == "Game" and find("PlayerManager") and find("PlayerManager").Player end, 10, "the game")
frames(30)
assertEqual(stored("v1_3_QwestStatus"), damaged, "the damaged quests done")

-- A volume far out of range plays at full volume and never comes back as something that is not a number.
store("v1_3_SoundVolume", '{"$content":1e300,"$type":"System.Double"}')
store("v1_3_MusicVolume", '{"$content":3.4e38,"$type":"System.Single"}')
restart()
player.startGame()
assertEqual(statics("BaseProfile").SoundVolume, 1, "the sound volume")
assertEqual(statics("BaseProfile").MusicVolume, 1, "the music volume")
statics("BaseProfile").SoundVolume = statics("BaseProfile").SoundVolume
for _, name in ipairs(storedKeys()) do
  local value = stored(name)
  assert(type(value) ~= "string" or not value:find("Infinity") and not value:find("NaN"), name .. " holds " .. tostring(value))
end

-- Dates of the day's rewards that cannot be read count as today: neither calendar pays again.
local before = statics("PlayerInfoManager").Money + statics("PlayerInfoManager").Gems
store("DailyDate", "garbage")
store("v1_3_BonusReceiving", '{"$content":"seven","$type":"System.String"}')
enterMenu()
wait(0.5)
assert(not shown("Daily/View"), "the calendar stays shut")
player.startGame()
frames(30)
assertEqual(statics("PlayerInfoManager").Money + statics("PlayerInfoManager").Gems, before, "the wallet after the start")
