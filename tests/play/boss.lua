-- The titan's mission: offered at its start point, fought in its arena with each of its three attacks, lost and
-- retried, then won and played again.
local player = require "player"
local arms = require "arms"

local function manager() return find("MissionManager") end
local function state() return manager().State end
local function titan() return find("BossManager") end
local function health() return titan().m_HitEntity.Health end
local function count(kind) return #findAll(kind) end

-- Walks into the start point and takes the offer.
local function accept()
  local start = manager().m_Variables.m_Missions[1].startPointTrigger
  player.placeAt(start.position + vec(0, 0, -6), 0)
  player.lookAlong(vec(0, 0, 1))
  key("W", true)
  waitUntil(function() return shown("BossMission/StartWindow") end, 6, "the offer")
  key("W", false)
end

local function fight()
  click("BossMission/StartWindow/Fight")
  waitUntil(function() return state() == "Playing" end, 10, "the fight to begin")
  assert(shown("BossMission/BossBar"), "the titan's bar")
  assert(titan().position.x < -150, "the titan stands in the arena")
end

player.skipFirstStart()
-- The guided opening is behind this player.
statics("QwestProfile"):MarkDone("Start with zu")
loadScene("Game")
waitUntil(function() return not shown("WaitingPanel") and find("PopupReward") end, 2, "the game to start")
find("PopupReward").timer = 1e6
arms.clearStreets()
local hero = player.hero()
hero.Immortal = true

-- Not now: the game goes on, and the offer comes back only to one who has stepped away and come again.
local function putOff(refuse, how)
  accept()
  refuse()
  frames(2)
  assert(not shown("BossMission/StartWindow") and timeScale() == 1, "the game goes on after " .. how)
  assertEqual(state(), "Inactive", "a mission put off by " .. how .. " does not begin")
  player.placeAt(manager().m_Variables.m_Missions[1].startPointTrigger.position + vec(0, 0, -12), 0)
  wait(5.5)
  accept()
end
putOff(function() click("BossMission/StartWindow/Later") end, "its button")
-- The offer lists what the titan pays, each reward once, however often it was offered.
local function rewardsShown()
  local shown = {}
  for _, reward in ipairs(findAll("RewardView")) do shown[#shown + 1] = reward.m_Label.Text end
  table.sort(shown)
  return table.concat(shown, " ")
end
frames(2)
assertEqual(rewardsShown(), "20 8000", "the rewards of the offer")
screenshot("boss_offer")
fight()
screenshot("boss_arena")

-- Kept at a distance it fires a volley; close up it stomps.
waitUntil(function() return count("RocketShot") > 0 end, 12, "a rocket volley")
wait(0.4)
screenshot("boss_rockets")
player.walkTo(titan().position, 6)
waitUntil(function() return count("SmashShot") > 0 end, 8, "a stomp")
screenshot("boss_stomp")
-- A hero who walks into it counts as beside it, however far its middle is.
local shooting = titan().m_Shooting
player.walkTo(titan().position, 0.5, function() return shooting.playerBeside end)
assert(shooting.playerBeside, "the titan feels the hero against it")

-- Worn down, it follows a volley with its laser ring.
titan().m_HitEntity:OnHit("Instant", nil, health().Max * 0.5, titan().position, vec(0, 0, 0), 0)
frames(3)
assertNear(object("BossMission/BossBar/Holder/Health"):get("Slider").value, 0.5, 0.01, "the bar shows half")
screenshot("boss_hp_bar")
player.placeAt(titan().position + vec(8, 0, -28), 0)
waitUntil(function() return count("LaserRingShot") > 0 end, 20, "the laser ring")
player.lookAlong(titan().position - player.hero().position)
wait(0.8)
screenshot("boss_laser")

-- Beaten: the defeat view, then a retry from it.
hero.Immortal = false
hero.Health.Current = 1
waitUntil(function() return shown("Rewards/Revive") end, 25, "the hero to fall")
click("Rewards/Revive/Close")
waitUntil(function() return shown("BossMission/DefeatPanel") end, 10, "the defeat")
screenshot("boss_defeat")
frames(2)
assertEqual(state(), "Inactive", "the lost mission has ended")
click("BossMission/DefeatPanel/Retry")
waitUntil(function() return shown("BossMission/StartWindow") end, 2, "the offer again")
assert(not shown("BossMission/DefeatPanel"), "the defeat view is gone")
frames(2)
assertEqual(rewardsShown(), "20 8000", "the rewards of the offer again")
hero = player.hero()
hero.Immortal = true
fight()

-- Won: paid, and back in the city.
local money = statics("PlayerInfoManager").Money
arms.take("Pistol")
health().Current = 5
player.placeAt(titan().position + vec(0, 0, -12), 0)
player.aimAt(titan())
arms.fireUntil(function() return titan().m_HitEntity.Dead end, 6, "the titan to fall")
waitUntil(function() return shown("BossMission/CompletePanel") end, 10, "the victory")
screenshot("boss_victory")
waitUntil(function() return state() == "Inactive" end, 10, "the way home")
assert(statics("PlayerInfoManager").Money >= money + 8000, "the titan pays")
assert(player.hero().position.x > 250, "back at the airfield")
assertEqual(stored("boss_titan"), 1, "one win is stored")

-- And again, after an offer put off by Esc, as the cap on its close button says.
wait(6)
putOff(function() tap("Escape") end, "Esc")
screenshot("boss_offer_again")
fight()
health().Current = 5
player.placeAt(titan().position + vec(0, 0, -12), 0)
player.aimAt(titan())
arms.fireUntil(function() return titan().m_HitEntity.Dead end, 6, "the titan to fall again")
waitUntil(function() return state() == "Inactive" end, 20, "the second way home")
assertEqual(stored("boss_titan"), 2, "two wins are stored")
