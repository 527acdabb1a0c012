-- The quests after the first delivery: laps against the clock, cases taken from a gang, a combo, and a rampage with a
-- lent minigun.
local player = require "player"
local quests = require "quests"
local arms = require "arms"

local function money() return statics("PlayerInfoManager").Money end

-- From its start point, as a player who has come there.
local function begin(name, kind)
  quests.choose(name)
  local start = find("QwestStart").position
  player.placeAt(start + vec(0, 0, -6), 0)
  quests.walkIn()
  quests.readDialogs()
  quests.assertTask(kind)
end

-- The reward is announced and paid; the fallen may have dropped some cash besides.
local function finish(before, reward, what)
  waitUntil(function() return shown("MissionComplete") end, 10, what)
  local banner = object("MissionComplete/Reward"):get("Label").Text
  assert(banner:find("金钱+" .. reward, 1, true), what .. ": " .. banner)
  assert(money() >= before + reward, what .. " is paid")
  quests.readDialogs()
  waitUntil(function() return not shown("MissionComplete") end, 4, "the reward panel to go")
end

-- Someone of the gang in the hero's way, who falls to one shot and stands still until then.
local function gangster(position) return arms.person(position, 1, "gangster") end

local function shootDown(victim)
  player.aimAt(victim)
  arms.fireUntil(function() return victim.Dead end, 3, "the shot to kill")
end

player.skipFirstStart()
statics("QwestProfile"):MarkDone("Start with zu")
statics("QwestProfile"):MarkDone("Special delivery")
loadScene("Game")
waitUntil(function() return not shown("WaitingPanel") and find("PopupReward") end, 2, "the game to start")
find("PopupReward").timer = 1e6
player.switchToPlainHero()
player.hero().Immortal = true
arms.clearStreets()

-- Three laps between the park's gates before the clock runs out.
local before = money()
begin("Laps", "ReachPointTask")
assert(shown("QuestTimer"), "the clock runs")
for lap = 1, 3 do
  for _ = 1, 2 do
    player.walkTo(quests.target(), 0.5)
    wait(0.3)
  end
  if lap < 3 then
    quests.assertTask("ReachPointTask")
    print(("lap %d done with %.0f s left"):format(lap, find("QwestTimerManager").currentTimerValue))
  end
end
screenshot("quest_laps")
finish(before, 400, "the laps' reward")
assert(quests.offered("Laps"), "the laps can be run again")

-- Each gang member drops a case; three are wanted.
before = money()
begin("Lost luggage", "ReachPointTask")
player.walkTo(quests.target(), 0.5)
quests.assertTask("CollectItemsTask")
arms.take("Pistol")
local here = player.hero().position
for i = 1, 3 do
  key("Mouse2", true)
  wait(0.3)
  shootDown(gangster(here + vec(-8 + 8 * (i - 1), 0, 14)))
  key("Mouse2", false)
end
wait(1)
local cases = findAll("QuestPickUp")
assertEqual(#cases, 3, "cases dropped")
screenshot("quest_cases")
local spots = {}
for _, case in ipairs(cases) do spots[#spots + 1] = case.position end
for i = 1, 2 do player.walkTo(spots[i], 0.3) end
-- The last one ends the quest, and its words stop the game.
player.lookAlong((spots[3] - player.hero().position):flat())
key("W", true)
waitUntil(function() return shown("MissionComplete") end, 8, "the last case")
key("W", false)
finish(before, 1500, "the cases' reward")

-- Three down in quick succession.
before = money()
begin("Spree", "ComboTask")
arms.take("Rifle")
-- Out on the open square, where nothing stands in the line of fire.
player.placeAt(player.marker("Start"), 0)
here = player.hero().position
key("Mouse2", true)
wait(0.3)
for i = 1, 3 do shootDown(gangster(here + vec(-6 + 6 * (i - 1), 0, 16))) end
key("Mouse2", false)
finish(before, 1800, "the combo's reward")

-- The minigun is lent for the rampage, and no other quest can start meanwhile.
before = money()
begin("Rampage", "MassacreTask")
assertEqual(arms.holder().currentWeapon.WeaponNameInList, "Minigun", "the lent weapon")
player.placeAt(player.marker("Start"), 0)
here = player.hero().position
key("Mouse2", true)
wait(0.3)
for i = 1, 12 do
  shootDown(gangster(here + vec(-11 + 2 * (i - 1), 0, 18)))
  if i == 11 then screenshot("quest_rampage") end
end
key("Mouse2", false)
finish(before, 2500, "the rampage's reward")
assert(arms.holder().currentWeapon.WeaponNameInList ~= "Minigun", "the minigun goes back")
assertEqual(find("FactionsManager").CurrentStarsCount, 0, "the police forget the rampage")
assert(quests.offered("The boss"), "the boss waits")
