-- A pedestrian is shot dead, with all that follows; then every gun hits what the crosshair is on.

local player = require "player"
local arms = require "arms"

local function ammoShown() return object("AmmoText"):get("Label").Text end

player.startGame()
local wallet = find("PlayerInfoManager")
local pistol = arms.take("Pistol")
local rounds = pistol.AmmoCount
local victim = arms.person(arms.ahead(2, 12))
local bystander = arms.person(arms.ahead(-3, 9), nil, "shopper")
local standing = bystander.position

key("Mouse2", true)
wait(0.4)
player.aimAt(victim)
waitUntil(function() return find("TargetManager").AutoAniHitEntity == victim end, 1, "the crosshair to find him")
frames(10)
screenshot("shooting_aim")
arms.fireUntil(function() return victim.Dead end, 2, "the pedestrian to die")
local spot = find("RagdollMark").position
frames(2)
screenshot("shooting_hit")
key("Mouse2", false)

wait(1.5)
local hips = find("RagdollMark").position
assert(distance(hips, spot) < 5 and hips.y < spot.y - 0.4, "he lies where he fell, as a ragdoll")
assert(distance(bystander.position, standing) > 2, "the bystander runs")
assert(wallet.Experience > 0, "the kill gives experience")
assertEqual(object("ExperienceBar/Label"):get("Label").Text, ("%d/1100"):format(wallet.Experience), "the experience shown")
assertEqual(find("FactionsManager").CurrentStarsCount, 1, "wanted stars")
local stars = object("WantedStars"):get("Slider")
assertNear((stars.Value - stars.Min) / (stars.Max - stars.Min), 1 / 5, 0.01, "the lit stars")
assertEqual(pistol.AmmoCount, rounds - 2, "rounds left")
screenshot("shooting_aftermath")

local money = wallet.Money
player.walkTo(assert(find("MoneyPickup"), "money drops").position, 0.4)
waitUntil(function() return wallet.Money > money end, 1, "the money to be picked up")

-- Letting go of the trigger ends the fire, and an empty cartridge reloads by itself.
player.aimAt(player.hero().position + vec(0, 30, 30))
arms.fireUntil(function() return pistol.IsRecharging end, 5, "the reload")
wait(2)
assertEqual(ammoShown(), "12 / " .. rounds - 24, "the display after a reload")
tap("Mouse1")
wait(1)

restart()
player.startGame()
assertEqual(arms.take("Pistol").AmmoCount, rounds - 13, "rounds after a restart")

-- A shot at the head counts three times what one at the chest does. Each is the first that a man standing still takes.
local function firstShotAt(part)
  local gangster = arms.person(arms.ahead(1, 6), 5000, "gangster")
  local aim = part == "head" and gangster.host:getInChildren("BodyPartDamageReciever") or gangster
  key("Mouse2", true)
  wait(0.3)
  player.aimAt(aim)
  frames(5)
  arms.fireUntil(function() return arms.lost(gangster) > 0 end, 1, "a shot at the " .. part)
  frames(2)
  screenshot("shooting_" .. part)
  key("Mouse2", false)
  local lost = arms.lost(gangster)
  find("PoolManager"):ReturnToPool(gangster)
  wait(0.5)
  return lost
end
local chest = firstShotAt("chest")
assertNear(firstShotAt("head"), 3 * chest, 0.01, "a shot at the head")

local function everyGunHits(autoAim)
  for _, name in ipairs({"Revolver", "Stutter", "Rifle", "Marksman", "Shotgun", "Minigun", "Sunbeam", "Dynamo", "Glare"}) do
    arms.take(name)
    local target = arms.person(arms.ahead(1, name == "Shotgun" and 10 or 25), 5000)
    key("Mouse2", true)
    wait(0.3)
    player.aimAt(target)
    frames(5)
    arms.fireUntil(function() return arms.lost(target) > 0 end, 1, name .. " to hit, auto-aim " .. autoAim)
    key("Mouse2", false)
    find("PoolManager"):ReturnToPool(target)
  end
end

arms.clearStreets()
everyGunHits("on")

tap("Escape")
click("SettingsTab")
click("AutoAim/Switch")
assert(not find("TargetManager").UseAutoAim and stored("v1_3_AutoAim"):find("false"), "auto-aim is switched off")
tap("Escape")
everyGunHits("off")
