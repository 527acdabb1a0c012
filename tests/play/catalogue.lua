-- Every item can be selected and bought and, where its kind allows, equipped and taken off.

local player = require "player"
local shop = require "shop"

local TAKEN_OFF = {Weapon = true, Clothes = true, Accessory = true, Ability = true, PowerUp = true}

player.startGame()
local wallet = shop.wallet()
wallet.Level, wallet.Money, wallet.Gems = 20, 5000000, 50000
shop.open()

local function check(item)
  local name = item.name
  assert(item.ShopVariables.Description ~= "", name .. " has a description")
  shop.select(name)
  shop.buySelected()
  assert(shop.owned(name) > 0, name .. " was bought")
  if item.Type == "Vehicle" or TAKEN_OFF[item.Type] then assert(shop.equipped(name), name .. " is on") end
  if TAKEN_OFF[item.Type] then
    click("Info/Equip")
    assert(not shop.equipped(name), name .. " came off")
  end
end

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
