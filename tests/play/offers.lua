-- Each popup and helpful offer pays once when taken and nothing when closed, and leaves the game running.
local player = require "player"

player.startGame()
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

local function gift(option, kind, gain, shot)
  check({name = "the gift of " .. option, open = function() popups.timer = 0.1 end, amount = owned(kind), gain = gain,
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

gift("Money", "Money", 1000, "gift")
gift("Gems", "Gems", 20)
popups.timer = 1e6

help({name = "free money", open = function() offers:OfferAssistance("FreeMoney") end, amount = owned("Money"), gain = 300})
help({name = "free gems", open = function() offers:OfferAssistance("FreeGems") end, amount = owned("Gems"), gain = 5})
help({name = "a second breath", shot = "stamina_help", gain = 50, drift = 1,
      open = function() hero.stats.stamina.Current, hero.StaminaRefillDelay = 0, 100 end,
      amount = function() return hero.stats.stamina.Current end})

-- Refusing the revive is death.lua's matter.
hero.Health.Current = 20
hero:OnHit("Bullet", nil, 500, vec(0, 0, 0), vec(0, 0, 0), 0)
wait(0.3)
click("Revive/Body/Get")
player.watchVideo()
assertNear(hero.Health.Current, 20 + hero.Health.Max / 2, 1, "health after the revive")
assertEqual(timeScale(), 1, "the time scale after the revive")
