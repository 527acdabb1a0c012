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

-- The day's sales: item IDs to percents, how many, and the lowest ID among them.
local function sales()
  local copy, count, lowest = {}, 0, math.huge
  for id, percent in pairs(statics("SalesManager").currentSales) do
    copy[id], count, lowest = percent, count + 1, math.min(lowest, id)
  end
  return copy, count, lowest
end

player.startGame()
local firstSales, saleCount = sales()
assertEqual(saleCount, find("SalesManager").SalesCount, "items on sale on the first day")
local wallet = shop.wallet()
browse("en")

-- At the counter the game's camera glides beside the gun, which slides out to the customer; back, the shop's screen
-- and room are as they were, and later the city has the hero's camera and input as before.
local director = find("CameraManager")
local walking = director.currMode
local gun = object("ShopCounter/Pistol")
local rest = gun.position
click("ShopPanel/CounterButton")
assertEqual(director.currMode.className, "ShopCameraMode", "the counter's camera")
assertEqual(director.CameraTarget, gun, "what the counter's camera looks at")
waitUntil(function() return distance(gun.position, rest) > 0.9 end, 2, "the gun to slide out")
waitUntil(function() return distance(player.camera().position, gun.position) < 2 end, 3, "the camera to reach the gun")
assert(player.camera().active and reachable("CounterPanel/Back") and not shown("ShopPanel"), "the counter on show")
local onScreen = screenAreaOf(gun)
assert(onScreen and onScreen.width > 100, "the gun fills the view")
wait(0.5)
screenshot("shop_counter")
-- A lethal hit that lands at the counter offers the revive over it; taken, the counter is still on show and the city
-- still waits behind it, with the camera far off the island.
player.hero():OnHit("Bullet", nil, 100000, vec(0, 0, 0), vec(0, 0, 1), 0)
waitUntil(function() return shown("Rewards/Revive") end, 2, "the revive offer at the counter")
click("Rewards/Revive/Body/Get")
player.watchVideo()
assert(not shown("Rewards/Revive") and not player.hero().Dead, "the hero revived at the counter")
assert(timeScale() == 0 and reachable("CounterPanel/Back"), "the counter and the waiting city after the revive")
click("CounterPanel/Back")
waitUntil(function() return distance(gun.position, rest) < 0.1 end, 2, "the gun to slide back")
assertEqual(director.currMode, walking, "the camera's mode after the counter")
assertEqual(director.CameraTarget, player.hero().host, "the camera's target after the counter")
-- The camera is back by the hero at once, not out at sea where the counter's glide left it, so the city's sectors
-- never look for it off the island.
assert(distance(player.camera().position, player.hero().position) < 15, "the camera by the hero after the counter")
assert(not player.camera().active and reachable("ShopClose"), "the shop's screen again")

-- A tap on the money brings up the money that the shop sells.
click("Categories/Weapons")
click("ShopPanel/Wallet/Money")
assertEqual(find("ShopManager").activeCategory.name, "Bonuses", "the category after a tap on the money")
assertEqual(find("ShopManager").SelectedItem.ShopVariables.Name, "8000", "the money on offer")

-- Names read as words: the VIP levels, and the ammunition on a weapon's panel and on its own.
for _, shownName in ipairs({{"Vip1", "VIP 1"}, {"Pistol", "9 mm"}, {"Rounds9", "AmmoType: 9 mm"},
                            {"ShotgunShells", "AmmoType: 12 gauge"}}) do
  shop.select(shownName[1])
  assert(says(shownName[2]), shownName[1] .. " shows \"" .. shownName[2] .. "\"")
end

-- The dummy holds the selected weapon, and turns with a swipe.
shop.select("Shotgun")
local room = find("PreviewManager")
assertEqual(room.currentPreviewObject.name, "shotgun(Clone)")
local yaw = room.PreviewDummy.euler.y
touch(1, "down", 700, 400); frames(2)
touch(1, "move", 600, 400); frames(2)
assert(room.PreviewDummy.euler.y > yaw + 15, "a swipe turns the dummy")
touch(1, "up", 600, 400); frames(2)

-- Its left hand holds the gun where the hero's would.
local hold = room.PreviewDummy:get("PreviewIKHandler")
local function grip()
  for _, part in ipairs(room.currentPreviewObject.childObjects) do
    if part.name == "LeftHand" then return part end
  end
end
assert(hold.DoIKAnimation and grip(), "the dummy's hand on the shotgun")
frames(1)
-- The grip is followed a frame late, while the dummy turns.
assertNear(hold.leftIKHandTarget.position, grip().position, 0.1, "the hand's goal")

-- Under-levelled, the player is refused.
assert(shown("Info/Blocked") and not shown("BuyPanel") and not shown("Info/Equip"))

-- A weapon without a model still turns the dummy to its pose, empty-handed.
local knife = shop.item("Knife").PreviewVariables
local knifeModel = knife.PreviewModel
knife.PreviewModel = nil
shop.select("Knife")
assert(not room.currentPreviewObject and not hold.DoIKAnimation, "nothing in the dummy's hand")
assertEqual(room.currentPreviewAnim, knife.PreviewAnimation)
knife.PreviewModel = knifeModel

-- A VIP level leads to the bonus that grants it; one that no bonus grants is refused all the same.
shop.select("GoldenShoes")
assert(shown("Info/Blocked") and shown("Blocked/Vip"))
click("Info/Blocked")
assertEqual(find("ShopManager").SelectedItem.name, "Vip1")
local crown = shop.item("Crown").ShopVariables
crown.VipLvl = 9
shop.select("Crown")
assert(shown("Info/Blocked") and not shown("Blocked/Vip"))
click("Info/Blocked")
assertEqual(find("ShopManager").SelectedItem.name, "Crown")
crown.VipLvl = 2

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

-- Given again, an ability that is put on at once stays in its slot.
local rope = shop.item("Rope").ShopVariables
rope.InstantEquip, rope.MaxAmount = true, 0
find("ShopManager"):Give(shop.item("Rope"), false)
rope.InstantEquip, rope.MaxAmount = false, 1
assert(shop.equipped("Rope"), "the rope is still on")

-- The paid gems give nothing.
click("GemsButton")
screenshot("shop_gems")
click("GemsDialog/Body/Pack1")
click("GemsDialog/Close")
assertEqual(wallet.Gems, 0)

shop.select("BrightPaint")
frames(1)
click("PaintInfo/Colors/Swatch4")
assertNear(shop.item("BrightPaint").SkinMaterial.Vectors.Color.z, shop.item("BrightPaint").Colors[4].b, 1e-3)
shop.select("Cap")
shop.buySelected()
shop.select("LuckyBolt")
shop.buySelected()
shop.close()
assertEqual(find("CameraManager").currMode, walking, "the hero's camera in the city")
-- It was put back behind the hero in the shop, and does not sweep back from the counter across the sea.
for _ = 1, 10 do
  frames(1)
  assert(distance(player.camera().position, player.hero().position) < 15, "the camera stays by the hero")
end

-- The charm's timer shows on the display, and tells what it is.
waitUntil(function() return #object("Game/PowerUps").childObjects == 1 end, 3, "the charm's timer")
local timer = object("Game/PowerUps").childObjects[1]
-- Five minutes of use, of which a moment has gone.
assert(says("4m"), "the charm's minutes")
click(timer.fullPath)
local told = false
for _, text in ipairs(texts()) do told = told or text:find("A charm for your display. Any luck is your own. (04:5", 1, true) end
assert(told, "the charm's description with its time")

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

-- A damaged weapon entry of the stored loadout is passed over, and the rest comes back.
local loadout = stored("v1_3_Loadout")
local damaged = loadout:gsub('"Weapons":{', '"Weapons":{"WeaponSlot-1":101,"WeaponSlot":102,', 1)
assert(damaged ~= loadout, "the loadout has weapon entries")
store("v1_3_Loadout", damaged)

restart()
player.startGame()
assertOutfitted()
local sameDay, sameCount = sales()
assertEqual(sameCount, saleCount, "items on sale after a restart")
for id, percent in pairs(firstSales) do assertEqual(sameDay[id], percent, "the sale of item " .. id) end

-- The second spare slot is bought from the weapon choice, where no shop dialog was ever open, at its list price: the
-- day's sales may have lowered it.
local today = sales()
today[shop.item("WeaponSlot2").ID] = nil
setSales(today)
wallet = shop.wallet()
wallet.Gems, wallet.Level = 40, 5
local lock = find("ShopManager").ShopIcons.LockedSlotSprite
local function slotFace() return object("ChooseWeaponPanel/Window/Body/Slot6/Icon"):get("Picture").Art end
tap("Tab")
assert(slotFace() == lock)
click("ChooseWeaponPanel/Window/Body/Slot6")
assert(says("Do you realy want to buy Weapon slot for 40 gems?"))
click("YesButton")
assertEqual(wallet.Gems, 0)
assertEqual(shop.owned("WeaponSlot2"), 1)
assert(slotFace() ~= lock, "the slot shows itself open")
tap("Escape")

-- The plain hero is free, wears what was bought, and has the same powers.
player.buy("TeamJacket")
player.buy("Runner")
wait(0.5)
local function hat() return player.hero():get("StuffHelper").HatPlaceholder.childObjects[1].name end
assertEqual(hat(), "cap(Clone)")
assert(player.hero().animController.useRope)
screenshot("shop_dressed")

-- The suit brings its straw hat; the cap put on over it stays when the suit comes off.
player.buy("WhiteSuit")
assertEqual(hat(), "straw_hat(Clone)")
shop.open()
shop.select("Cap")
click("Info/Equip")
shop.select("WhiteSuit")
click("Info/Equip")
assert(not shop.equipped("WhiteSuit") and shop.equipped("Cap"))
shop.close()
assertEqual(hat(), "cap(Clone)")

-- One hero takes over from another, who is taken off.
player.buy("Musclecar")
wait(0.5)
assertEqual(player.hero().name, "musclecar(Clone)")
assert(not shop.equipped("Runner") and #statics("StuffManager").ActivePowerUps == 1, "one hero at a time")

-- An item bought from the day's sales is on sale no more the next day.
local _, _, boughtId = sales()
local bought
for _, item in ipairs(findAll("GameItem")) do if item.ID == boughtId then bought = item.name end end
player.buy(bought)
local lastDay = stored("v1_3_SalesUpdateTime")
setDate(2e9)
useChannel("none")
player.startGame()
local nextDay, nextCount = sales()
assert(stored("v1_3_SalesUpdateTime") ~= lastDay, "a new day's pick is stored")
assertEqual(nextCount, saleCount, "items on sale the next day")
assert(not nextDay[boughtId], bought .. " is on sale no more")
for id in pairs(nextDay) do
  for _, item in ipairs(findAll("GameItem")) do
    if item.ID == id then assertEqual(shop.owned(item.name), 0, item.name .. " on sale though owned") end
  end
end
browse("zh")
