-- A new player's first minutes, doing only what the screen asks: once with keys and the mouse in English, and once
-- with fingers on the on-screen controls in Chinese, each from a fresh profile. The guide's masks must always leave
-- a way on, the training hints pop up on the way and are answered as they come, and the hand, tips, masks and hints
-- are photographed at every step.
local player = require "player"
local quests = require "quests"
local shop = require "shop"
local guide = require "guide"
local hints = require "hints"

local STICK = "OnGroundControls/Move"
local SPRINT = "OnGroundControls/Sprint"

local function yawOf(direction) return math.deg(math.atan(direction.x, direction.z)) end
local function turnTo(direction) return (yawOf(direction) - yawOf(player.camera().forward) + 180) % 360 - 180 end

-- Heads for a place until `arrived` holds: with W and the mouse, or with a finger on the stick.
-- A hint that pops up meanwhile stops the walk until it is answered.
local function go(how, place, arrived, what, shot)
  local function way() return (place() - player.hero().position):flat() end
  local stick = screenPoint(STICK)
  local function walk(on)
    if how == "keys" then
      key("W", on)
    elseif on then
      touch(2, "down", stick.x, stick.y)
      frames(2)
    else
      touch(2, "up", stick.x, stick.y)
    end
  end
  walk(true)
  waitUntil(function()
    if hints.current() then
      walk(false)
      hints.answer(how, shot)
      walk(true)
    end
    if how == "keys" then
      look(turnTo(way()) * 2, 0)
    else
      local turn = math.rad(turnTo(way()))
      touch(2, "move", stick.x + math.sin(turn) * 120, stick.y + math.cos(turn) * 120)
    end
    return arrived()
  end, 40, what)
  walk(false)
  frames(3)
end

local function readDialogs(how)
  for _ = 1, 60 do
    if not quests.inDialog() then return end
    wait(0.25)
    if how == "fingers" then
      guide.finger("DialogPanel")
    else
      local line = object("DialogPanel/Speech/Line"):get("Label").text
      tap("Return")
      frames(3)
      assert(not quests.inDialog() or object("DialogPanel/Speech/Line"):get("Label").text ~= line, "Enter goes on")
    end
  end
  error("the dialogs do not end")
end

local function press(how, path)
  if how == "fingers" then guide.finger(path) else click(path) end
end

-- Takes an offered quest in the mission centre, without a guide.
local function choose(how, name)
  press(how, "MissionButton")
  wait(0.3)
  for _, row in ipairs(findAll("MissionItem")) do
    if row.qwest.Name == name then row.host.Name = "Wanted" end
  end
  press(how, "Wanted/GetButton")
  object("Wanted").Name = "Taken"
  press(how, "QuestPanel/Close")
  wait(0.3)
end

local function walkIn(how, shot)
  local start = find("QwestStart").position
  go(how, function() return start end, quests.inDialog, "the quest to begin", shot)
  readDialogs(how)
end

local function expectTip(index, seconds, shot)
  waitUntil(function() return guide.tip() == index end, seconds or 3, "tip " .. index)
  frames(2)
  screenshot(shot)
end

-- Follows the guide's next mask, answering the hints that come before it.
local function follow(how, shot, seconds, hintShot)
  hints.waitUntil(how, guide.target, seconds or 5, "the guide to point at something", hintShot)
  return guide.follow(how, shot)
end

-- With `gift`, the player has seen the menu's first hint, and takes the pistol that the plane's gift offers: the guided
-- shop then skips the pistol and goes straight to its batteries.
local function play(how, language, gift)
  local function shot(name) return ("tutorial_%s_%s"):format(language, name) end
  player.skipFirstStart({hints = true})
  assertEqual(stored("lang"), language, "the language of the store channel")
  if gift then store("FirstTutorial", 1) end
  loadScene("Game")
  waitUntil(function() return not shown("WaitingPanel") and find("PopupReward") end, 2, "the game to start")
  find("PopupReward").timer = 1e6
  if gift then
    waitUntil(function() return reachable("Gift/Body/Options/Weapon/Get") end, 3, "the plane's gift")
    wait(0.3)
    screenshot(shot("0_gift"))
    press(how, "Gift/Body/Options/Weapon/Get")
    player.watchVideo()
    assertEqual(shop.owned("PistolTransformer"), 1, "the gift's pistol")
    assert(not shown("Gift"), "the gift is taken")
  end

  -- The plane carries the hero in over the square and drops him there, unhurt.
  local plane = find("StartPlane")
  assert(plane and plane.inPlane, "a new player arrives by plane")
  wait(1.5)
  local speedLines = object("SpeedLines"):get("Camera")
  assert(speedLines.Enabled, "the speed lines rush past in the plane")
  screenshot(shot("0_plane"))
  waitUntil(function() return not find("StartPlane") or not find("StartPlane").inPlane end, 4, "the jump")
  waitUntil(function() return player.hero().animController.AnimOnGround end, 6, "the landing")
  waitUntil(function() return not speedLines.Enabled end, 1, "the speed lines' camera at rest once the hero stands")
  local landed = player.hero().position
  assert(distance(landed, vec(0, 0.12, -287)) < 12, "the hero lands on the square, at " .. tostring(landed))
  assertEqual(player.hero().Health.Current, player.hero().Health.Max, "the jump hurts nobody")
  screenshot(shot("0_landed"))

  -- The mission centre: its button, the opening quest on top, and the way back to the city.
  assertEqual(follow(how, shot("1_missions"), 12, shot("hint_")), "MissionButton")
  wait(0.3)
  assertEqual(guide.follow(how, shot("2_take")), "GetButton")
  assertEqual(guide.follow(how, shot("3_close")), "Close")
  expectTip(0, 2, shot("4_tip_arrow"))

  -- Across the square. The first point asks for a sprint.
  walkIn(how, shot("hint_"))
  for point = 1, 3 do
    local task, target = quests.task(), quests.target()
    go(how, function() return target end, function() return quests.task() ~= task end, "point " .. point, shot("hint_"))
    readDialogs(how)
    if point == 1 then assertEqual(guide.follow(how, shot("5_sprint")), "Sprint") end
    if point == 1 then expectTip(1, 2, shot("6_tip_sprint")) end
  end
  expectTip(2, 2, shot("7_tip_steps"))
  quests.assertTask("TrainingInputTask")
  local money = shop.wallet().Money
  hints.waitUntil(how, function()
    if how == "fingers" then guide.finger(SPRINT, 2.5) else key("Left Shift", true); wait(2.5); key("Left Shift", false) end
    return shop.wallet().Money > money
  end, 12, "the sprint to count", shot("hint_"))
  readDialogs(how)

  -- The first transformation, there and back.
  expectTip(3, 3, shot("8_tip_transform"))
  assertEqual(follow(how, shot("9_transform"), 8, shot("hint_")), "Transformation")
  expectTip(4, 3, shot("10_tip_car"))
  waitUntil(function() return player.vehicle() end, 4, "the car form")
  expectTip(5, 12, shot("11_tip_back"))
  wait(1)
  guide.press(object("Car/Transformation/Transform"), how)
  waitUntil(function() return not player.vehicle() and shown("OnGroundControls/Transformation") end, 5, "the robot again")
  waitUntil(function() return not shown("MissionComplete") end, 6, "the reward panel to go")

  -- The guided shop visit: a pistol, batteries for it and the medicine kit, all free while the guide leads.
  hints.answer(how, shot("hint_"))
  choose(how, "Stock up")
  walkIn(how, shot("hint_"))
  quests.assertTask("BuyGameItemTask")
  local steps = {}
  for step = 1, 14 do
    local name = follow(how, shot(("12_shop_%02d"):format(step)), 5, shot("hint_"))
    steps[#steps + 1] = name
    wait(0.3)
    if name == "WeaponButton" then break end
  end
  local pistol = gift and "" or "PistolTransformer Buy Weapon Weapon2 "
  assertEqual(table.concat(steps, " "), "ShopButton " .. pistol .. "Patrons Battery Buy Medicine Buy ShopClose WeaponButton")
  assert(not guide.target(), "the guide is done")
  assert(shop.owned("Medicine") > 0 and shop.owned("PistolTransformer") > 0, "the guide's purchases are made")

  -- The weapons shown, the player plays on, and the hints that the guide kept back come as he does.
  local weapons = object("ChooseWeaponPanel"):child("Window/Close").fullPath
  press(how, weapons)
  local function shownOnce(name)
    local done = find("TrainingManager").completedTrainings
    local count = 0
    for i = 1, #done do count = count + (done[i] == name and 1 or 0) end
    return count == 1
  end
  hints.waitUntil(how, function()
    return shownOnce("Move") and shownOnce("MiniMap") and shownOnce("Wallet") and shownOnce("Medicine")
  end, 30, "every hint of the start, once", shot("hint_"))
  screenshot(shot("13_played_on"))
end

-- The settings' switch: the hints are on for a new player; off and on again, those done come again.
local function hintsAgain()
  click("PauseButton")
  wait(0.3)
  click("SettingsTab")
  wait(0.3)
  local switch = object("Rows/Hints/Toggle"):get("Checkbox")
  assert(switch.on, "the hints are on")
  click("Rows/Hints/Toggle")
  assert(not switch.on and statics("BaseProfile").SkipTraining, "switched off")
  click("Rows/Hints/Toggle")
  assert(switch.on and not statics("BaseProfile").SkipTraining, "and on again")
  click("ResumeButton")
  waitUntil(hints.current, 8, "a hint again")
  assert(hints.answer("keys", "tutorial_en_again_"), "a hint that was done comes again")
end

play("keys", "en")
hintsAgain()

-- A fresh start for the second player: the progress reset, and a new launch from a Chinese store, which starts the
-- game in Chinese.
statics("BaseProfile"):ClearBaseProfileWithoutSystemSettings()
useChannel("none")
play("fingers", "zh", true)
