-- Every item can be selected and bought and, where its kind allows, equipped and taken off.

local player = require "player"
local shop = require "shop"

local TAKEN_OFF = {Weapon = true, Clothes = true, Accessory = true, Ability = true, PowerUp = true}

player.startGame()
local wallet = shop.wallet()
wallet.Level, wallet.Money, wallet.Gems = 20, 5000000, 50000
shop.open()

-- Paint is bought as often as wished and never put on: each of its toggles colours the hero at once.
local function paint(item)
  local offer = item.ShopVariables
  assert(offer.MaxAmount == 0 and not offer.InstantEquip, item.name .. " is no thing to wear")
  assert(not shown("Info/Equip") and not shop.equipped(item.name), item.name .. " cannot be equipped")
  local swatches = object("PaintInfo/Colors").childObjects
  assertEqual(#swatches, #item.Colors, "the swatches of " .. item.name)
  for i, swatch in ipairs(swatches) do
    click(swatch.fullPath)
    local coat, colour = item.SkinMaterial.Vectors.Color, item.Colors[i]
    local off = math.abs(coat.x - colour.r) + math.abs(coat.y - colour.g) + math.abs(coat.z - colour.b)
    assert(off < 1e-3, item.name .. " gives the colour of swatch " .. i)
  end
end

-- What the quests let a player have earned by each level, as docs/shop.md tells. A pack may cost more than its level's
-- share, being several things at once.
local EARNED = {800, 1400, 2000, 4000, 6000, 9000, 12000, 15000, 17500, 20000}

local function check(item)
  local name, offer = item.name, item.ShopVariables
  assert(offer.ItemIcon and offer.Name ~= "" and offer.Description ~= "", name .. " has a picture, a name and a description")
  if not offer.gemPrice and item.Type ~= "Pack" then
    assert(offer.price <= 1.5 * EARNED[math.min(offer.playerLvl, #EARNED)], name .. " costs too much for its level")
  end
  shop.select(name)
  shop.buySelected()
  assert(shop.owned(name) > 0, name .. " was bought")
  if item.Type == "ColorChanger" then paint(item) end
  if item.Type == "Vehicle" or TAKEN_OFF[item.Type] then assert(shop.equipped(name), name .. " is on") end
  if TAKEN_OFF[item.Type] then
    click("Info/Equip")
    assert(not shop.equipped(name), name .. " came off")
  end
end

assertEqual(shop.item("Runner").ShopVariables.price, 0, "the plain hero's price")
local ids, forVips = {}, {}
for _, item in ipairs(findAll("GameItem")) do
  assert(item.ID > 0 and item.ID < 10000 and not ids[item.ID], item.name .. " has an ID of its own")
  ids[item.ID] = true
  local offer = item.ShopVariables
  if offer.VipLvl > 0 then
    table.insert(forVips, item)
  elseif not offer.isDivision and not offer.HideInShop then
    check(item)
  end
end
for _, item in ipairs(forVips) do check(item) end

shop.close()
wait(1)
assert(find("PlayerManager").PlayerIsDefault)
