-- Browsing, buying, equipping and using things, and still owning them after a restart.

local player = require "player"
local shop = require "shop"
local arms = require "arms"

local function says(text)
  for _, shownText in ipairs(texts()) do
    if shownText == text then return true end
  end
end

local function browse(language)
  shop.open()
  assert(timeScale() == 0 and not player.camera().active, "the city waits while the shop is open")
  for _, category in ipairs(object("ShopPanel/Categories").childObjects) do
    click(category.fullPath)
    waitUntil(function() return not find("PreviewManager").needToMove end, 3, "the camera to arrive")
    screenshot("shop_" .. language .. "_" .. category.name)
  end
end

local function setSales(sales) statics("SalesManager").currentSales = sales end

player.startGame()
local wallet = shop.wallet()
browse("en")

-- The dummy holds the selected weapon, and turns with a swipe.
shop.select("Shotgun")
local room = find("PreviewManager")
assertEqual(room.currentPreviewObject.name, "shotgun(Clone)")
local yaw = room.PreviewDummy.euler.y
touch(1, "down", 700, 400); frames(2)
touch(1, "move", 600, 400); frames(2)
assert(room.PreviewDummy.euler.y > yaw + 15, "a swipe turns the dummy")
touch(1, "up", 600, 400); frames(2)

-- Under-levelled, the player is refused.
assert(shown("Info/Blocked") and not shown("BuyPanel") and not shown("Info/Equip"))

-- Poor, the player gets for a video what was selected when it began.
shop.select("Knife")
assert(shown("OpenExcengePanel") and not shown("BuyPanel/Buy"))
click("OpenExcengePanel")
find("ShopManager"):SelectItem(object("Content/Minigun"))
player.watchVideo()
assertEqual(shop.owned("Knife"), 1)
assertEqual(shop.owned("Minigun"), 0)
screenshot("shop_weapon_slots")
assert(not object("WeaponDialog/Body/Heavy"):get("PushButton").usable, "a knife is no heavy weapon")
click("WeaponDialog/Body/Melee")

-- Money and gems, at the day's price.
setSales({[shop.item("PistolTransformer").ID] = 20, [shop.item("Money8000").ID] = 30})
wallet.Money, wallet.Gems = 200, 14 + 15
shop.select("PistolTransformer")
assert(says("200"))
click("BuyPanel/Buy")
click("WeaponDialog/Body/Weapon")
assertEqual(wallet.Money, 0)
shop.select("Money8000")
click("BuyPanel/Buy")
assertEqual(wallet.Gems, 15)
assertEqual(wallet.Money, 8000)

-- A weapon leads to its ammunition.
shop.select("PistolTransformer")
click("WeaponInfo/Weapon2")
click("BuyPanel/Buy")
assert(says("Current amount: 200"))
shop.select("Medicine")
click("BuyPanel/Buy")

-- A spare slot is bought from the dialog.
shop.select("Bat")
click("BuyPanel/Buy")
click("WeaponDialog/Body/Spare1")
assert(says("Do you realy want to buy Weapon slot for 15 gems?"))
click("YesButton")
click("WeaponDialog/Body/Spare1")
assertEqual(wallet.Gems, 0)

-- Two abilities at once, each in a slot of its own.
for _, name in ipairs({"Rope", "WallClimb"}) do
  shop.select(name)
  shop.buySelected()
end
click("AbilityInfo/Slots")
screenshot("shop_ability_slots")
click("AbilityDialog/Close")

-- The paid gems give nothing.
click("GemsButton")
screenshot("shop_gems")
click("GemsDialog/Body/Pack1")
click("GemsDialog/Close")
assertEqual(wallet.Gems, 0)

shop.select("BrightPaint")
frames(1)
click(object("PaintInfo/Colors").childObjects[4]:get("Checkbox").fullPath)
shop.select("Cap")
shop.buySelected()
shop.close()

local function assertOutfitted()
  assert(timeScale() == 1 and player.camera().active, "the game runs again")
  assert(shown("RopeButton") and player.hero().animController.EnableClimbWalls)
  assertEqual(object("MedicineButton/Count/Label"):get("Label").text, "1")
  assertEqual(arms.choose(5).Name, "Bat")
  assertEqual(arms.choose(2).Name, "Transformers Pistol")
end

assertOutfitted()
wait(1.5)
local rounds = object("AmmoText"):get("Label").text
key("Mouse1", true); wait(0.8); key("Mouse1", false)
assert(object("AmmoText"):get("Label").text ~= rounds, "the pistol fires")

restart()
player.startGame()
assertOutfitted()

-- The plain hero is free, wears what was bought, and has the same powers.
player.buy("TeamJacket")
player.buy("Runner")
wait(0.5)
assertEqual(player.hero():get("StuffHelper").HatPlaceholder.childObjects[1].name, "cap(Clone)")
assert(player.hero().animController.useRope)
screenshot("shop_dressed")

useChannel("none")
player.startGame()
browse("zh")
