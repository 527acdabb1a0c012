-- The developer overlay: absent from a plain run; in a developer run it lists the scene, shows a chosen object's
-- components and changes them, and its test panels try the game out.
local player = require "player"
local quests = require "quests"

local has = require("overlay").has

local function hitEntity() return find("PlayerManager").Player:get("HitEntity") end

local function inside(area, point)
  return point.x >= area.x and point.x <= area.x + area.width and point.y >= area.y and point.y <= area.y + area.height
end

local function plainRun()
  player.startGame()
  frames(3)
  assertEqual(#devWindows(), 0, "windows of a plain run")
  -- Test panels that a scene holds do nothing without the developer switch.
  spawn("dev/panels/cheats", player.hero().position)
  spawn("dev/panels/meters", player.hero().position)
  tap("Keypad -")
  wait(1)
  assert(not shown("Rewards/Revive") and hitEntity().Health.Current == hitEntity().Health.Max,
    "the kill key of a plain run")
  for _, text in ipairs(texts()) do assert(not text:find("FPS"), "a frame rate in a plain run") end
end

local function sceneAndInspector()
  assert(has(devWindows(), "Scene"), "the scene window")
  assert(not has(devWindows(), "Inspector"), "nothing chosen yet")
  assert(devWindowArea("Scene").x > screenSize().x / 2, "the windows leave the middle of the screen clear")
  screenshot("devtools_scene")

  devPress("City")
  assert(has(devWindows(), "Inspector"), "the chosen object's window")
  assert(has(devTexts(), "City"), "the chosen object's name")
  devPress("active")
  assert(not object("/City").active, "the overlay turns the object off")
  screenshot("devtools_inspector")
  devPress("active")
  assert(object("/City").active, "and on again")
end

-- In play the game has the mouse, and the overlay's pointer follows it; what lies under a window is not pressed.
local function pointerInPlay()
  assert(mouseCaptured(), "the game has the mouse")
  local before = devPointer()
  look(-120, 40)
  frames(1)
  local after = devPointer()
  assertEqual(after.x, before.x - 120, "the overlay's pointer follows a captured mouse across")
  assertEqual(after.y, before.y + 40, "and up")

  -- Dragging the panel list's window over the pause button, then pressing the button there.
  local pause = screenPoint("PauseButton")
  local window = devWindowArea("Developer")
  local grip = {x = window.x + 60, y = window.y + window.height - 8}
  local target = {x = pause.x - 40, y = screenSize().y - 8}
  touch(1, "down", grip.x, grip.y)
  frames(2)
  touch(1, "move", (grip.x + target.x) / 2, (grip.y + target.y) / 2)
  frames(2)
  touch(1, "move", target.x, target.y)
  frames(2)
  touch(1, "up", target.x, target.y)
  frames(2)
  assert(inside(devWindowArea("Developer"), pause), "the window lies over the pause button")
  screenshot("devtools_window_moved")
  touch(2, "down", pause.x, pause.y)
  frames(2)
  touch(2, "up", pause.x, pause.y)
  frames(3)
  assert(not shown("PausePanel") and timeScale() == 1, "a press on the window does not pause the game")
end

local fold = require("overlay").fold

-- With the windows folded, the game's interface under them takes clicks again: a quest is taken and begun.
local function questUnderFoldedWindows()
  local opened = devWindowArea("Scene").height
  fold("Scene")
  fold("Inspector")
  assert(devWindowArea("Scene").height < 40 and devWindowArea("Inspector").height < 40, "folded windows")
  waitUntil(function() return shown("MissionButton") end, 10, "the mission centre to open")
  click("MissionButton")
  wait(0.3)
  for _, row in ipairs(findAll("MissionItem")) do
    if row.qwest.Name == "Special delivery" then row:Clicked() end
  end
  click("QuestPanel/Close")
  wait(0.3)
  quests.walkIn()
  quests.readDialogs()
  quests.assertTask("ReachPointTask")
  fold("Scene")
  fold("Inspector")
  assertEqual(devWindowArea("Scene").height, opened, "the scene window open again")
end

local function profilerReport()
  assert(not string.find(table.concat(devTexts(), "\n"), "%[ms%]"), "an empty report")
  startTimer("playtest")
  frames(2)
  stopTimer("playtest")
  frames(1)
  local report = table.concat(devTexts(), "\n")
  assert(string.find(report, "^playtest %d+ %[ms%] | %d+ %[us%]") or string.find(report, "\nplaytest %d+ %[ms%] | %d+ %[us%]"),
    "the timer's line: " .. report)
  screenshot("devtools_profiler")
end

local function probes()
  devPress("probes")
  devPress("TestsHelper")
  devPress("damage")
  assertEqual(hitEntity().LastDamage, 100, "the probe's hit")

  -- The helpful offers come at once.
  local offers = find("HelpfullAdsManager")
  offers.HelpTimerLength = 60
  devPress("adsReset")
  assertEqual(offers.HelpTimerLength, 0, "the time between helpful offers")
end

local function cheats()
  local function money() return statics("PlayerInfoManager").Money end
  local function gems() return statics("PlayerInfoManager").Gems end
  devPress("cheats")
  assert(has(devTexts(), "Cheats(Clone)"), "the panel is chosen")
  devPress("CheatManager")
  local moneyBefore, gemsBefore = money(), gems()
  devPress("AddMoney")
  assertEqual(money(), moneyBefore + 1000000, "money")
  devPress("GetWeapon")
  assertEqual(money(), moneyBefore + 2000000, "money for a weapon")
  devPress("AddGems")
  assertEqual(gems(), gemsBefore + 10000, "gems")
  local level = statics("PlayerInfoManager").Level
  devPress("AddExperience")
  assert(statics("PlayerInfoManager").Level > level, "experience raises the level")
  local target = find("UIMarkManager").TargetStaticMark
  assert(target, "the quest's mark")
  devPress("MoveToTaskPos")
  assertNear(distance(player.hero().position, target.position + vec(5, 1, 5)), 0, 0.5, "beside the quest's target")
  local task = quests.task()
  devPress("CompleteTask")
  assert(quests.task() ~= task, "the quest goes on to its next task")
  screenshot("devtools_cheats")

  local stamina = player.hero().stats.stamina
  stamina.Current = 40
  devPress("ResetStamina")
  assertEqual(stamina.Current, stamina.Max, "stamina restored")


  -- The mark that the player set on the map, somewhere across the square.
  local mark = object("MapMarks/UserMark")
  mark.position = player.hero().position + vec(30, 0, -20)
  mark.active = true
  devPress("Teleport")
  local landed = player.hero().position
  assertNear(distance(landed:flat(), mark.position:flat()), 0, 0.5, "teleported under the mark")
  assert(math.abs(landed.y - mark.position.y) < 15, "on the ground there: " .. landed.y)
  frames(30)
  screenshot("devtools_teleported")

  -- A lethal hit offers the revive first; refused, the hero falls.
  local function killedBy(key)
    if key == "PlayerDie" then devPress(key) else tap(key) end
    waitUntil(function() return shown("Rewards/Revive") end, 2, "the revive offer after " .. key)
    tap("Escape")
    waitUntil(function() return player.hero().Dead end, 2, "the death by " .. key)
    waitUntil(function() return not player.hero().Dead end, 15, "the hero back on his feet")
    frames(3)
  end
  killedBy("Keypad -")

  -- A keyboard without a keypad kills with another key, written in the inspector.
  devPress("CheatManager")
  devPress("PlayerKiller")
  devPress("KillKey")
  tap("End")
  for _ = 1, #"Keypad -" do tap("Backspace") end
  typeText("F9")
  frames(2)
  tap("Return")
  assertEqual(find("PlayerKiller").KillKey, "F9", "the kill key")
  killedBy("F9")

  devPress("CheatManager")
  killedBy("PlayerDie")
  devPress("AddHealth")
  assert(hitEntity().Immortal, "an immortal player")
end

local function meters()
  devPress("meters")
  wait(1)
  local rate
  for _, text in ipairs(texts()) do rate = rate or text:match("^(%d+) FPS$") end
  assert(rate and tonumber(rate) > 0, "the frame rate on screen")

  -- The probe aims at the damage meter, which counts the hit and takes no harm.
  local meter = find("DPSMeter")
  devPress("probes")
  local health = meter.Health.Current
  local helpers = findAll("TestsHelper")
  helpers[#helpers].CurrentHitEntity = meter
  devPress("TestsHelper")
  devPress("damage")
  assertEqual(meter.curDmg, 100, "the meter counts the probe's hit")
  assertEqual(meter.Health.Current, health, "and is unhurt")
  wait(10.5)
  assertEqual(meter.curDmg, 0, "a new period after the report")
  screenshot("devtools_meters")
end

local function interfacePanel()
  devPress("interface")
  devPress("TestUI")
  local spinner = object("Interface(Clone)/Spinner")
  devPress("Work")
  devPress("Rotate")
  waitUntil(function()
    for _, text in ipairs(texts()) do
      if text:find("geeeeems") then return true end
    end
  end, 3, "the test line in the log")
  local turned = spinner.euler.z
  frames(1)
  assertNear((spinner.euler.z - turned) % 360, 15, 0.01, "the element's turn in a frame")
  devPress("Rotate")
  local stick = object("Interface(Clone)/Controls/Stick")
  devPress("RotateCanvas")
  turned = stick.euler.z
  frames(1)
  assertNear((stick.euler.z - turned) % 360, 10, 0.01, "the canvas element's turn in a frame")
  devPress("RotateCanvas")

  -- The overlay's button, on the screen behind the inspector, shows the aiming step of the stand-in controls alone.
  -- The inspector is dragged by its title over the button, which stands 300 pixels from the left.
  local aim = object("Interface(Clone)/Controls/Aim")
  assert(not aim.active, "the aim hidden at first")
  local window = devWindowArea("Inspector")
  local grip = {x = window.x + 60, y = window.y + window.height - 8}
  touch(4, "down", grip.x, grip.y)
  frames(2)
  touch(4, "move", grip.x + (280 - window.x), grip.y)
  frames(2)
  touch(4, "up", grip.x + (280 - window.x), grip.y)
  frames(2)
  assertNear(devWindowArea("Inspector").x, 280, 1, "the inspector over the button")
  devPress("Test UI")
  assert(not aim.active, "the inspector covers the button")
  fold("Inspector")
  devPress("Test UI")
  assert(aim.active, "the aiming step's element")
  fold("Inspector")

  devPress("CameraSwitch")
  devPress("NextCamera")
  local views = object("Interface(Clone)/Views")
  assert(views:child("Far").active and not views:child("Near").active, "one view at a time")
  assert(has(texts(), "Far"), "the view's name on screen")
  screenshot("devtools_interface")
  devPress("Work")
end

local function playerSwitch()
  devPress("player_switch")
  devPress("PlayerSwitchTest")
  local at = player.hero().position
  devPress("testStart")
  waitUntil(function() return player.hero().host.name == "runner(Clone)" end, 2, "the other hero")
  assertNear(distance(player.hero().position:flat(), at:flat()), 0, 1, "where the first stood")
  devPress("testStop")
  waitUntil(function() return player.hero().host.name == "Hero" end, 2, "the first hero again")
end

-- Four windows in three looks, one with a list that scrolls. They stand over the inspector, so they come last.
local function skins()
  devPress("skins")
  for window = 1, 4 do assert(has(devWindows(), "Skin " .. window), "the window Skin " .. window) end
  devPress("Hello5")
  assertEqual(find("SkinTest").chosenEntry, 5, "the chosen entry")

  -- While the text field is written in, the keys are the overlay's: the hero stands still.
  local demonstration = find("SkinTest")
  local before = demonstration.fieldText
  devPress("Text")
  tap("End")
  local at = player.hero().position
  key("W", true)
  typeText("w")
  wait(0.5)
  key("W", false)
  frames(2)
  assertEqual(demonstration.fieldText, before .. "w", "the field's text")
  assertNear(distance(player.hero().position, at), 0, 0.05, "the hero while the field is written in")
  tap("Return")
  frames(2)
  key("W", true)
  wait(0.5)
  key("W", false)
  assert(distance(player.hero().position, at) > 0.5, "the hero walks once the field is left")
  screenshot("devtools_skins")
end

-- The plain hero, whom a probe of his own knocks into a ragdoll that gets up again. A robot hero has none that wakes.
local function ragdollProbe()
  player.switchToPlainHero()
  devPress("probes")
  devPress("TestsHelper")
  devPress("ragdoll")
  local ragdoll = waitUntil(function() return player.hero().currentRagdoll end, 2, "the ragdoll")
  -- His own: a passer-by knocked down meanwhile lies with a waker of his own.
  local waker = ragdoll:getInChildren("RagdollWakeUper")
  waitUntil(function() return waker.CurrentState == "Animated" end, 8, "the ragdoll to rise")
  find("PlayerManager"):ResetPlayer()
  waitUntil(function() return player.hero().host.name == "Hero" end, 2, "the first hero again")
  frames(30)
end

-- The item catalogue listed in the log, and emptied.
local function itemsPanel()
  devPress("items")
  devPress("TestItemSystem")
  local catalogue = find("ItemsManager")
  local id = find("GameItem", true).ID
  assert(catalogue:GetItem(id), "an item of the catalogue")
  devPress("ShowItems")
  devPress("ClearItems")
  assertEqual(catalogue:GetItem(id), nil, "the item once the catalogue is cleared")
end

-- The cheats' last button wipes the stored profile.
local function clearPrefs()
  assert(stored("v1_3_MoneyPlayerInfo"), "the money stored")
  devPress("cheats")
  devPress("ClearPrefsButton")
  devPress("Click")
  assertEqual(stored("v1_3_MoneyPlayerInfo"), nil, "the money once the profile is wiped")
end

local function roadTools()
  devPress("road_tools")
  assert(has(devTexts(), "RoadTools(Clone)"), "the road tools are chosen")
  devPress("TrafficNodeClick")
  devPress("linkNodes")
  local links = object("RoadTools(Clone)/First"):get("Node").NodeLinks
  assertEqual(#links, 1, "links of the first node")
  assertEqual(links[1].Link.host.name, "Second", "the linked node")
  screenshot("devtools_road_tools")
  -- The first node chosen again, as a click on it in the scene does, loses its last link.
  local tool = find("TrafficNodeClick")
  tool.sourceNode = object("RoadTools(Clone)/First")
  tool.sourceNodeIsSet = true
  devPress("deleteLink")
  assertEqual(#links, 0, "links of the first node once deleted")
end

-- The camera's tuning window shows the current mode's sets and changes a number as the game runs.
local function tuningWindow()
  local mode = find("ThirdPersonCameraMode")
  local config = mode:get("Config")
  local camera = find("CameraManager").ViewCamera
  assert(not has(devWindows(), "Live GUI"), "no tuning window until the mode asks for it")
  local fov = config:GetFloat("FOV")
  assertNear(camera.FieldOfView, fov, 0.5, "the camera's field of view")

  mode.EnableLiveGUI = true
  frames(2)
  assert(has(devWindows(), "Live GUI"), "the tuning window")
  assert(has(devTexts(), "Default"), "the first set's banner")
  screenshot("devtools_live_gui")

  devPressAt("FOV", 0.9)
  frames(2)
  local tuned = config:GetFloat("FOV")
  assert(tuned > fov + 20, "the slider raises the field of view: " .. tuned)
  waitUntil(function() return math.abs(camera.FieldOfView - tuned) < 0.5 end, 2, "the camera's field of view follows")
  screenshot("devtools_live_gui_tuned")

  -- The field beside the slider takes a number from the keyboard.
  devPress("FOV field")
  typeText("45")
  tap("Return")
  frames(2)
  assertEqual(config:GetFloat("FOV"), 45, "the typed field of view")

  mode.EnableLiveGUI = false
  frames(2)
  assert(not has(devWindows(), "Live GUI"), "the window closes with the mode's switch")
end

plainRun()
useDeveloper()
player.startGame()
frames(3)
sceneAndInspector()
questUnderFoldedWindows()
tuningWindow()
pointerInPlay()
profilerReport()
probes()
cheats()
meters()
interfacePanel()
playerSwitch()
roadTools()
ragdollProbe()
itemsPanel()
clearPrefs()
skins()
