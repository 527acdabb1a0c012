-- The whole story, quest after quest to each reward, from a new player's arrival by plane to the homecoming, with a
-- restart halfway that brings the robot back and the game in Chinese. The hero is carried near a distant target, but
-- every task is played, by a hero who can be hurt and fall. Each quest's play time is logged, with the way that the
-- hero was carried over.
local player = require "player"
local quests = require "quests"
local arms = require "arms"
local shop = require "shop"
local guide = require "guide"
local story = require "story"
local hints = require "hints"

-- A new player's hints pop up now and then. Whatever the player is doing, he answers each as it comes, letting go of
-- the keys that he holds meanwhile, and then goes on; the time that this takes is not counted against what he waits
-- for.
local held, answering, met = {}, false, {}
local press = key
function key(name, down)
  held[name] = down or nil
  press(name, down)
end
local function answerHint()
  local holding = {}
  for name in pairs(held) do holding[name] = true end
  answering = true
  for name in pairs(holding) do key(name, false) end
  met[#met + 1] = hints.answer("mouse", "campaign_hint_")
  for name in pairs(holding) do key(name, true) end
  answering = false
end
function waitUntil(condition, seconds, what)
  local deadline = now() + assert(seconds, "waitUntil needs a time limit")
  while true do
    if hints.current() and not answering then
      local started = now()
      answerHint()
      deadline = deadline + now() - started
    end
    local result = condition()
    if result then return result end
    if now() >= deadline then error(("waited %g s in vain for %s"):format(seconds, what or "a condition"), 2) end
    frames(1)
  end
end

local money = story.wallet

local function enterGame()
  waitUntil(function() return not shown("WaitingPanel") and find("PopupReward") end, 2, "the game to start")
  find("PopupReward").timer = 1e6
  arms.clearStreets()
end

local function walkQuest(name, reward, lead, inGems)
  local before = money()
  story.begin(name, "ReachPointTask")
  while not quests.inDialog() and not shown("MissionComplete") do story.walkOn(lead) end
  story.finish(name, before, reward, nil, inGems)
end

-- The mission centre's list as it stands.
local function photographCentre(shot)
  waitUntil(function() return shown("MissionButton") end, 10, "the mission centre to open")
  click("MissionButton")
  wait(0.4)
  screenshot(shot)
  click("ResumeButton")
  wait(0.3)
end

local function carAt(position, yaw)
  local car = find("PoolManager"):GetFromPool("@vehicles/cars/taxi", position)
  car.euler = vec(0, yaw, 0)
  return car
end

-- Drives from point to point until somebody speaks.
local function driveUntilWords(points)
  for _, point in ipairs(points) do
    local done, problem = pcall(player.driveTo, point, 6, 14, function()
      if quests.inDialog() then error("words", 0) end
    end)
    if not done then
      for _, name in ipairs({"W", "A", "S", "D"}) do key(name, false) end
      if problem == "words" then return end
      error(problem, 0)
    end
  end
end

local function stop(car)
  key("S", true)
  waitUntil(function() return car:get("Body").Speed < 1 end, 4, "the car to stop")
  key("S", false)
end

-- Buys an item in the shop with the money that the story has paid.
local function buy(name)
  local had = shop.owned(name)
  shop.open()
  shop.select(name)
  shop.buySelected()
  shop.close()
  assert(shop.owned(name) > had, name .. " is bought")
end

-- The plain hero, picked in the shop as the words of a quest with a car ask.
local function pickPlainHero()
  shop.open()
  shop.select("Runner")
  shop.buySelected()
  shop.close()
  waitUntil(function() return player.hero().name:find("runner") end, 3, "the plain hero")
end

-- A new player: the plane drops him over the square, and the guide leads him through the first three quests.
player.skipFirstStart({hints = true})
loadScene("Game")
enterGame()
waitUntil(function() return not find("StartPlane") or not find("StartPlane").inPlane end, 6, "the jump")
waitUntil(function() return player.hero().animController.AnimOnGround end, 6, "the landing")

local before = money()
story.track("Start with zu")
assertEqual(guide.follow("keys", nil, 12), "MissionButton")
wait(0.3)
assertEqual(guide.follow("keys"), "GetButton")
assertEqual(guide.follow("keys"), "Close")
quests.walkIn()
quests.readDialogs()
for point = 1, 3 do
  quests.assertTask("ReachPointTask")
  local task, target = quests.task(), quests.target()
  player.lookAlong((target - player.hero().position):flat())
  key("W", true)
  waitUntil(function() return quests.task() ~= task end, 20, "point " .. point)
  key("W", false)
  quests.readDialogs()
  if point == 1 then assertEqual(guide.follow("keys"), "Sprint") end
end
quests.assertTask("TrainingInputTask")
key("Left Shift", true)
waitUntil(function() return shown("MissionComplete") end, 8, "the sprint to count")
key("Left Shift", false)
story.finish("Start with zu", before, 500)

-- The first transformation, there and back, as the guide asks.
assertEqual(guide.follow("keys", nil, 8), "Transformation")
waitUntil(function() return guide.tip() == 5 end, 14, "the tip to turn back")
tap("T")
waitUntil(function() return not player.vehicle() end, 5, "the robot again")

-- The guided shop visit, which charges nothing; the kit counts once the shop is closed.
before = money()
story.begin("Stock up", "BuyGameItemTask")
repeat
  local step = guide.follow("keys")
  wait(0.3)
until step == "ShopClose"
story.finish("Stock up", before, 300)
assertEqual(guide.follow("keys"), "WeaponButton")
click("ChooseWeaponPanel/Window/Close")

before = money()
story.begin("Gear up", "TrainingBuyItemTask")
buy("Pistol")
story.finish("Gear up", before - shop.item("Pistol").ShopVariables.price, 300)
assert(shop.equipped("Pistol"), "the pistol is in the loadout")

-- A car for Mira, which a robot cannot drive: the plain hero is picked once she has asked.
before = money()
photographCentre("mission_centre_en")
story.begin("Special delivery", "ReachPointTask", "dialog_en")
pickPlainHero()
screenshot("task_panel_en")
player.walkTo(quests.target())
quests.assertTask("StealAVehicleTask")
local car = carAt(vec(2, 0, -322), 90)
player.walkTo(vec(2, 0, -319.5))
player.getIn()
quests.assertTask("DriveToPointTask")
player.driveTo(quests.target())
quests.assertTask("LeaveACarAtPointTask")
player.driveTo(quests.target(), 13, 6)
quests.goOnToDialog()
quests.readDialogs()
stop(car)
tap("E")
story.finish("Special delivery", before, 1200)

story.luggage()
story.laps()
story.spree()
story.rampage()

-- The gang's boss, out in the works' yard: rounds for the rifle first, then a fight to the end within his ring, in
-- which he hits back.
buy("RoundsRifle")
before = money()
story.begin("The boss", "BossTask")
local respawner = find("BossRespawner")
assert(respawner.HasBoss, "the boss comes out")
local boss = respawner.Boss:get("HumanoidStatusNPC")
assert(respawner.Boss:get("BossNPC"), "the boss has a boss's root")
local holder = find("BossWeaponController")
assert(holder.humanoidStatusNpc == boss and holder.currentHealth == boss.Health.Max, "the boss's weapon holder")
arms.choose(3)
local health, halfway = player.hero().Health, false
key("Mouse2", true)
-- A gun held on his head makes him step aside, slowly, to whichever side is open.
local head, mind = respawner.Boss:getInChildren("BodyPartDamageReciever"), find("BossSmartHumanoidController")
assertEqual(head.Faction, "Boss", "the boss's head")
waitUntil(function()
  player.aimStep(head)
  return mind.moveSpeed == 0.5
end, 10, "the boss to step aside from the gun on his head")
local aside = respawner.Boss.position
wait(0.5)
screenshot("campaign_boss_dodges")
print(("the boss stepped %.1f m aside in half a second"):format(distance(respawner.Boss.position, aside)))
waitUntil(function()
  if boss.Dead or not respawner.HasBoss then return true end
  key("Mouse1", player.aimStep(boss))
  if not halfway and boss.Health.Current < boss.Health.Max / 2 then
    halfway = true
    screenshot("campaign_boss")
  end
end, 60, "the boss to fall")
key("Mouse1", false)
key("Mouse2", false)
print(("the boss fight left the hero %.0f of %.0f health"):format(health.Current, health.Max))
story.finish("The boss", before, 5000)

-- Papers for the town hall, paid in gems.
walkQuest("Town hall papers", 20, 15, true)

-- Halfway: a new start, from a Chinese store, brings the robot back, and the game now speaks Chinese.
useChannel("none")
player.startGame()
enterGame()
assert(not quests.offered("Town hall papers") and quests.offered("Clinic run"), "the story goes on after the restart")
assertEqual(find("PlayerManager").Player.name:find("runner"), nil, "the robot is back")

-- Drugs to the homes against the clock, in a car; a medicine kit besides.
before = money()
local kits = shop.owned("Medicine")
photographCentre("mission_centre_zh")
story.begin("Clinic run", "StealAVehicleTask", "dialog_zh")
pickPlainHero()
screenshot("task_panel_zh")
car = carAt(player.hero().position + vec(4, 0, 0), 180)
player.walkTo(car.position + vec(-2.5, 0, 0))
player.getIn()
quests.assertTask("DriveToPointTask")
story.timed(story.drove, function() driveUntilWords({vec(-135, 0, -150), vec(-220, 0, -150), quests.target()}) end)
story.finish("Clinic run", before, 800, "reward_zh")
assert(shop.owned("Medicine") > kits, "the kit is given")
player.getOut()

-- Eleven quests in, the story has made the player level 5 and paid for his flight, which the shop now sells him.
local info = statics("PlayerInfoManager")
print(("after the clinic run the player is level %d with %d money"):format(info.Level, info.Money))
assert(info.Level >= 5, "level 5 after eleven quests: " .. info.Level)
buy("Fly")
waitUntil(function() return player.hero().animController.AnimOnGround end, 3, "the hero to stand")
player.hero().stats.stamina.Current = player.hero().stats.stamina.Max
tap("F")
waitUntil(function() return player.hero().animController.IsSuperFlying end, 2, "the flight")
wait(1)
screenshot("campaign_flight")
tap("F")
waitUntil(function()
  local moves = player.hero().animController
  return not moves.IsSuperFlying and moves.AnimOnGround
end, 8, "the landing")

walkQuest("Precinct favour", 900, 15)
walkQuest("Harbour lights", 1000, 15)
walkQuest("Tower tour", 1100, 15)

-- A guest's car to the west hotels.
before = money()
story.begin("Hotel shuttle", "StealAVehicleTask")
car = carAt(player.hero().position + vec(4, 0, 0), 270)
player.walkTo(car.position + vec(0, 0, 2.5))
player.getIn()
quests.assertTask("LeaveACarAtPointTask")
-- Round the plaza, which the street does not cross, clear of the avenues' medians.
for _, corner in ipairs({vec(51, 0, -235), vec(51, 0, -144), vec(-51, 0, -144), vec(-51, 0, -235)}) do
  player.driveTo(corner, 6, 12)
end
player.driveTo(quests.target(), 6, 8)
stop(car)
player.getOut()
story.finish("Hotel shuttle", before, 1500)

-- Walks on to target after target, reading what is said on the way, until the reward comes; from `lead` metres
-- before each target when given.
local function walkThrough(lead)
  while not shown("MissionComplete") do
    if quests.inDialog() then
      quests.readDialogs()
    elseif quests.task() then
      story.walkOn(lead)
    else
      frames(1)
    end
  end
end

-- The gang's last stand at the night market: three down in a row, then the stock taken back from four more, each of
-- whom drops a crate (and so may the last of the three, who falls as the crates are asked for), and the crates
-- carried to the stall.
before = money()
story.begin("Night market", "ReachPointTask")
story.walkOn(15)
quests.readDialogs()
quests.assertTask("ComboTask")
arms.take("Pistol")
story.shootRow(3, 8, 14)
quests.readDialogs()
quests.assertTask("CollectItemsTask")
story.shootRow(4, 3, 22)
wait(1)
local crates = findAll("QuestPickUp")
assert(#crates >= 4, "crates dropped")
screenshot("campaign_night_market")
-- Crate after crate, passing those taken with an earlier one, until the last one taken ends the task.
for _, crate in ipairs(crates) do
  if quests.task().className ~= "CollectItemsTask" then break end
  if crate.active then
    player.walkTo(crate.position, 0.3, function() return quests.task().className ~= "CollectItemsTask" or not crate.active end)
  end
end
quests.assertTask("ReachPointTask")
walkThrough(15)
story.finish("Night market", before, 2200)

-- The second race against the clock, run all the way on foot: down the east side and along the seafront.
before = money()
story.begin("Tide tables", "ReachPointTask")
assert(shown("QuestTimer"), "the clock runs")
local clock = find("QwestTimerManager")
while not quests.inDialog() and not shown("MissionComplete") do
  story.walkOn()
  if quests.task() then print(("%.0f s left on the clock"):format(clock.currentTimerValue)) end
end
story.finish("Tide tables", before, 1300)

-- To the west homes by the metro, from the plaza's station down to the park's.
before = money()
story.begin("Under the city", "ReachPointTask")
local metro = find("MetroManager")
local central, park = object("City/Markers/Metro/Central"), object("City/Markers/Metro/Park")
story.timed(story.ran, function()
  player.walkTo(central.position - central.forward * 5, 0.7, function() return shown("GetInMetroButton") end)
end)
waitUntil(function() return shown("GetInMetroButton") end, 2, "the get-in button")
click("GetInMetroButton")
waitUntil(function() return object("UI/Canvas/Metro").active end, 5, "the station map")
local parkMark = park:child("MapMark"):get("MetroMarkForMiniMap")
parkMark:MarckOnClick()
parkMark:MarckOnClick()
waitUntil(function() return metro.InMetro and not object("UI/Canvas/Metro").active end, 2, "the ride to begin")
waitUntil(function() return not metro.InMetro end, 15, "the ride to the park")
assertEqual(metro.CurrentMetro, park:get("Metro"), "the park station")
walkThrough(15)
story.finish("Under the city", before, 1400)

-- The gang's ledgers to the precinct the long way round, in a car: north, west, south and east again.
before = money()
story.begin("Evidence run", "StealAVehicleTask")
car = carAt(player.hero().position + vec(4, 0, 0), 0)
player.walkTo(car.position + vec(-2.5, 0, 0))
player.getIn()
for _ = 1, 3 do
  quests.assertTask("DriveToPointTask")
  local target = quests.target()
  story.timed(story.drove, function() player.driveTo(target, 6, 14) end)
  waitUntil(function() return distance(quests.target(), target) > 0.1 end, 2, "the next leg")
end
quests.assertTask("LeaveACarAtPointTask")
story.timed(story.drove, function() player.driveTo(quests.target(), 6, 10) end)
stop(car)
player.getOut()
story.finish("Evidence run", before, 1600)

-- Kits for the doctor's patients: one bought in the shop, then the rounds walked, by the beach and along the south
-- hotels.
before = money()
story.begin("Rounds", "BuyGameItemTask")
local kitPrice = shop.item("Medicine").ShopVariables.price
buy("Medicine")
quests.assertTask("ReachPointTask")
walkThrough(15)
story.finish("Rounds", before - kitPrice, 1200)

-- Twice round the Spire's block for the sergeant, corner by corner, walked all the way.
before = money()
story.begin("Night patrol", "ReachPointTask")
for round = 1, 2 do
  for corner = 1, 4 do
    story.walkOn()
    if round == 1 and corner == 4 then
      waitUntil(function() return quests.task() and quests.task().className == "ReachPointTask" end, 2, "another round")
    end
  end
end
story.finish("Night patrol", before, 1000)

walkQuest("North shore", 1200, 15)
walkQuest("Homecoming", 2000, 15)

-- Every quest of the story is done, in order, once.
local names = {}
for _, entry in ipairs(story.log) do names[#names + 1] = entry.name end
assertEqual(table.concat(names, ", "), "Start with zu, Stock up, Gear up, Special delivery, Lost luggage, Laps, Spree, " ..
            "Rampage, The boss, Town hall papers, Clinic run, Precinct favour, Harbour lights, Tower tour, " ..
            "Hotel shuttle, Night market, Tide tables, Under the city, Evidence run, Rounds, Night patrol, " ..
            "North shore, Homecoming")

-- And every hint has been met on the way.
table.sort(met)
assertEqual(table.concat(met, " "), "GetIn Medicine MiniMap Move Wallet", "the hints met")

-- What a player would spend: the play here, the carried ways run at the hero's own pace along streets a third longer
-- than straight lines, and three seconds to read each line of dialog.
local played, carried, lines = 0, 0, 0
for _, entry in ipairs(story.log) do
  played, carried, lines = played + entry.seconds, carried + entry.carried, lines + entry.lines
end
local onFoot, driving = story.ran.metres / story.ran.seconds, story.drove.metres / story.drove.seconds
print(("the quests took %.0f s of play; %.0f m carried; %d lines read; the hero ran at %.1f m/s and drove at %.1f m/s")
          :format(played, carried, lines, onFoot, driving))
for _, pace in ipairs({{"running", onFoot}, {"driving", driving}}) do
  print(("a player's estimate, %s the carried ways: %.1f minutes"):format(pace[1], (played + carried * 4 / 3 / pace[2] +
                                                                                    lines * (3 - 0.25)) / 60))
end
