-- The hero runs through a row of pick-ups: ammunition, a health pack and money.
local player = require "player"
local arms = require "arms"

player.startGame()
local start, pickUps = player.hero().position, find("PickUpManager")
local function ahead(metres) return start + vec(0, 0, metres) end

local gun = arms.take("Shotgun")
local shells = gun.AmmoCount
pickUps:GenerateBulletsOnPoint(ahead(12), "cal12")
player.walkTo(ahead(12))
assert(gun.AmmoCount > shells, "the box held no shells")
local said = {}
for _, text in ipairs(texts()) do said[text] = true end
assert(said["12 gauge ammo"], "the log names the shells")

local kits = tonumber(find("UseMedic").t_MedicCount.text)
pickUps:GenerateHealthPackOnPoint(ahead(18), "Small")
pickUps:GenerateMoneyOnPoint(ahead(20))
screenshot("pickups")
local money = find("PlayerInfoManager"):GetInfoValue("Money")
player.walkTo(ahead(20))
assertEqual(tonumber(find("UseMedic").t_MedicCount.text), kits + 1, "medicine kits")
assert(find("PlayerInfoManager"):GetInfoValue("Money") >= money + 80, "the money was not paid")
assertEqual(#pickUps.dropedPickup, 0, "pick-ups left lying")

-- A bat that no collection placed is picked up once, like any other.
local bat = spawn("pickups/weapon_bat", ahead(26))
player.walkTo(ahead(26))
waitUntil(function() return not bat.active end, 1, "the bat taken")
assert(find("ShopManager"):GetBIValue(103, false) > 0, "the bat is not the hero's")

-- The fallen drop no energy in this game, so it waits at a few places, such as the park.
local park = player.marker("Park")
player.placeAt(park + vec(0, 0, -8), 0)
local stamina = player.hero().stats.stamina
stamina.Current = 10
player.walkTo(park)
waitUntil(function() return stamina.Current >= 40 end, 1, "the energy in the park")
waitUntil(function()
  for _, text in ipairs(texts()) do
    if text:find("^%+%d+ enegry$") then return true end
  end
end, 2, "the energy's line in the log")
screenshot("pickups_energy")
