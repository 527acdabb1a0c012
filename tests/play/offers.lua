-- Each popup and helpful offer pays once when taken and nothing when closed, and leaves the game running.
local player = require "player"
local shop = require "shop"

player.startGame()
-- Facing the open sea, where shots provoke nobody.
player.placeAt(player.marker("Ports/Beach") + vec(0, 0, -20), 180)
local hero, popups, offers = player.hero(), find("PopupReward"), find("HelpfullAdsManager")
local function owned(kind) return function() return find("PlayerInfoManager"):GetInfoValue(kind) end end

-- `open` brings the offer up; `gain` is what `amount` must rise by when it is taken, give or take `drift`.
local function check(offer)
  for _, taken in ipairs({false, true}) do
    offer.open()
    waitUntil(function() return reachable(offer.take) end, 3, offer.name)
    assertEqual(timeScale(), 0, "the time scale under " .. offer.name)
    wait(0.3)
    assert(not mouseCaptured(), "the mouse is free for " .. offer.name)
    if taken and offer.shot then screenshot("offers_" .. offer.shot) end
    local before = offer.amount()
    click(taken and offer.take or offer.close)
    if taken then player.watchVideo() else frames(3) end
    assertNear(offer.amount() - before, taken and offer.gain or 0, offer.drift or 0, "the gain from " .. offer.name)
    assert(not shown(offer.take) and timeScale() == 1, "the game runs again after " .. offer.name)
  end
end

local function gift(option, amount, gain, shot)
  check({name = "the gift of " .. option, open = function() popups.timer = 0.1 end, amount = amount, gain = gain,
         take = "Gift/Body/Options/" .. option .. "/Get", close = "Gift/Close", shot = shot})
  assertNear(popups.timer, 300, 1, "seconds to the next gift")
end

local function help(offer)
  local open = offer.open
  offer.open = function()
    offers:DecraseLastofferTime()
    open()
  end
  offer.take, offer.close = "YesButton", "NoButton"
  check(offer)
  assert(not offers.IsReady, "an answer starts the cool-down")
end

gift("Money", owned("Money"), 1000, "gift")
gift("Gems", owned("Gems"), 20)
-- The weapon is the first of the gift's list that the shop still sells.
gift("Weapon", function() return shop.owned("PistolTransformer") end, 1)
assertEqual(shop.owned("Stutter"), 0)
popups.timer = 0.1
waitUntil(function() return shown("Gift/Close") end, 3, "the next gift")
assert(not shown("Gift/Body/Options/Weapon/Get"), "a level-1 player is offered no other weapon")
click("Gift/Close")
popups.timer = 1e6

help({name = "free money", amount = owned("Money"), gain = 300, open = function()
  waitUntil(function() return shown("FreeMoney/Button") end, 2, "the free-money button")
  click("FreeMoney/Button")
end})
help({name = "free gems", open = function() offers:OfferAssistance("FreeGems") end, amount = owned("Gems"), gain = 5})

-- The gem shop's free slot makes the same offer, and stays greyed once answered.
local gems = owned("Gems")
local function freeSlot() return object("GemsDialog/Body/Free"):get("PushButton").usable end
for _, taken in ipairs({false, true}) do
  offers:DecraseLastofferTime()
  shop.open()
  click("GemsButton")
  local before = gems()
  click("GemsDialog/Body/Free")
  click(taken and "YesButton" or "NoButton")
  if taken then player.watchVideo() else frames(3) end
  assertEqual(gems() - before, taken and 5 or 0, "gems from the free slot")
  assert(not freeSlot(), "the free slot is greyed once answered")
  click("GemsDialog/Close")
  click("GemsButton")
  assert(not freeSlot(), "the free slot waits for the cool-down")
  click("GemsDialog/Close")
  shop.close()
  assertEqual(timeScale(), 1, "the game runs again after the gem shop")
end
help({name = "a second breath", shot = "stamina_help", gain = 50, drift = 1,
      open = function() hero.stats.stamina.Current, hero.StaminaRefillDelay = 0, 100 end,
      amount = function() return hero.stats.stamina.Current end})

local clock = find("QwestTimerManager")
-- The clock runs on during the video.
help({name = "more time", gain = 25 - 3.3, drift = 0.5, amount = function() return clock.currentTimerValue end,
      open = function()
        clock:StartCountdown(100, nil)
        clock.currentTimerValue = 4
      end})
clock:EndCountdown()

-- Pulling the trigger of an exhausted weapon. The click that closes the popup is no shot, or it would come back.
local function exhausted(name, slot, popup, offer)
  local holder = hero.weaponController
  for _, item in ipairs(findAll("GameItemWeapon")) do
    if item.Weapon.name == name then holder:EquipWeapon(item, slot, false) end
  end
  holder:ChooseSlot(slot)
  offer.name, offer.shot = "the " .. popup .. " popup", popup:lower()
  offer.take, offer.close = popup .. "/Body/Get", popup .. "/Close"
  offer.open = function()
    wait(1)
    assert(not shown(offer.take), offer.name .. " came by itself")
    if offer.exhaust then offer.exhaust() end
    key("Mouse1", true)
    waitUntil(function() return shown(offer.take) end, 25, offer.name)
    key("Mouse1", false)
  end
  check(offer)
end

exhausted("minigun", 4, "Ammo", {gain = 200, amount = function() return hero.weaponController.currentWeapon.AmmoCount end})
exhausted("glare", 3, "Stamina", {gain = 100, drift = 8, amount = function() return hero.stats.stamina.Current end,
                               exhaust = function() hero.stats.stamina.Current = 0 end})

-- Refusing the revive is death.lua's matter.
hero.Health.Current = 20
hero:OnHit("Bullet", nil, 500, vec(0, 0, 0), vec(0, 0, 0), 0)
wait(0.3)
click("Revive/Body/Get")
player.watchVideo()
assertNear(hero.Health.Current, 20 + hero.Health.Max / 2, 1, "health after the revive")
assertEqual(timeScale(), 1, "the time scale after the revive")
