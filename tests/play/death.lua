-- Dying and coming back, medicine, and what only the plain hero does: swimming, falling over and getting up.
local player = require "player"
local NOWHERE = vec(0, 0, 0)

local function hurt(damageType, damage) player.hero():OnHit(damageType, nil, damage, NOWHERE, vec(0, 0, 1), 0) end
local function money() return find("PlayerInfoManager"):GetInfoValue("Money") end

local function refuseRevive()
  waitUntil(function() return shown("Rewards/Revive") end, 30, "the revive popup")
  click("Rewards/Revive/Close")
  assert(player.hero().Dead and timeScale() == 1, "refusing lets the hero die")
end

local function comeBackAt(marker)
  local before = money()
  waitUntil(function() return not player.hero().Dead end, 5, "the resurrection")
  assertEqual(object("DeadPanel"):get("Picture").color.a, 1, "the black screen's alpha")
  waitUntil(function() return not shown("DeadPanel") end, 8, "the black screen to clear")
  assertNear(distance(player.hero().position, player.marker(marker)), 0, 1, "metres from " .. marker)
  assertEqual(before - money(), 500, "the fee")
  assertEqual(object("HealthBar"):get("Slider").value, 1, "the health bar")
end

player.startGame()
find("PlayerInfoManager"):SetInfoValue("Money", 3000)

-- A lethal hit waits for the answer.
hurt("Bullet", 1000)
wait(0.5)
assert(shown("Rewards/Revive") and timeScale() == 0 and not player.hero().Dead)
screenshot("death_revive")
refuseRevive()
wait(1)
screenshot("death_ragdoll")
comeBackAt("Hospital")
screenshot("death_hospital")
player.walkTo(player.hero().position + player.hero().forward * 3)

-- A revive refused over the pause menu leaves the hero lying behind it, and the fall comes once play resumes.
tap("Escape")
waitUntil(function() return reachable("PausePanel/Buttons/Column/ResumeButton") end, 2, "the pause menu")
hurt("Bullet", 1000)
waitUntil(function() return shown("Rewards/Revive") end, 2, "the revive popup over the pause menu")
click("Rewards/Revive/Close")
frames(10)
assert(player.hero().Dead and timeScale() == 0, "the hero down behind the pause menu")
assert(reachable("PausePanel/Buttons/Column/ResumeButton") and not shown("DeadPanel"), "the pause menu on show")
click("PausePanel/Buttons/Column/ResumeButton")
comeBackAt("Hospital")

-- Without a kit, the medicine button heals for a video.
hurt("Bullet", 150)
assertNear(object("HealthBar"):get("Slider").value, 0.25, 0.01, "the health bar")
tap("H")
player.watchVideo()
assertEqual(player.hero().Health.Current, player.hero().Health.Max, "health after the medicine")

-- The plain hero falls from a height, lies as a ragdoll, and gets up where he lay.
player.switchToPlainHero()
local hero = player.hero()
player.placeAt(player.marker("Start") + vec(0, 30, 0), 0)
local ragdoll = waitUntil(function() return hero.currentRagdoll end, 5, "the fall")
assert(hero.Health.Current < hero.Health.Max and not hero.active)
-- His own: a passer-by knocked down meanwhile lies with a waker of his own.
local waker = ragdoll:getInChildren("RagdollWakeUper")
waitUntil(function() return waker.CurrentState == "Animated" end, 8, "the ragdoll to rise")
wait(0.5)
screenshot("death_getting_up")
local lay = hero:GetRagdollHips().position
waitUntil(function() return hero.active end, 2, "the hero to take over")
assertNear(distance(hero.position:flat(), lay:flat()), 0, 0.6, "metres from where he lay")
assertNear(hero.position.y, player.marker("Start").y, 0.1, "the height of his feet")
player.walkTo(hero.position + vec(0, 0, 4))

-- He swims at the surface, and drowns only when his stamina is gone.
local sea = vec(0, -4.5, -450)
player.placeAt(sea, 180)
hero.Health.Current = hero.Health.Max
player.walkTo(sea + vec(0, 0, -8))
screenshot("death_swimming")
assertNear(hero.position.y, -3 + hero.SwimOffset, 0.25, "the swimmer's height")
assertEqual(hero.Health.Current, hero.Health.Max, "the swimmer's health")
find("HelpfullAdsManager").HelpTimerLength = 1e6
hero.stats.stamina.Current = 0
hero.Health.Current = 10
refuseRevive()
comeBackAt("Ports/Beach")

store("lang", "zh")
loadScene("Game")
assert(find("PlayerDieManager").DeadMessage:find("倒下了"), "the message follows the language")

-- With neither a kit nor a video to watch, the medicine button opens the shop at the kits.
player.startGame()
local wounded = player.hero()
wounded.Health.Current = wounded.Health.Max / 2
find("Constant").isTest = true
tap("H")
waitUntil(function() return reachable("ShopClose") end, 2, "the shop to open at the kits")
assertEqual(find("ShopManager").SelectedItem.name, "Medicine", "the item chosen in the shop")
frames(3)
screenshot("death_medicine_shop")
assert(wounded.Health.Current < wounded.Health.Max * 0.6, "the button healed with nothing to heal")
