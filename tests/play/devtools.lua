-- The developer overlay: absent from a plain run; in a developer run it lists the scene, shows a chosen object's
-- components and changes them, and its test panels try the game out.
local player = require "player"

local function has(list, wanted)
  for _, item in ipairs(list) do
    if item == wanted then return true end
  end
  return false
end

local function hitEntity() return find("PlayerManager").Player:get("HitEntity") end

local function inside(area, point)
  return point.x >= area.x and point.x <= area.x + area.width and point.y >= area.y and point.y <= area.y + area.height
end

local function plainRun()
  player.startGame()
  frames(3)
  assertEqual(#devWindows(), 0, "windows of a plain run")
  -- A cheat panel that a scene holds does nothing without the developer switch.
  spawn("dev/panels/cheats", player.hero().position)
  tap("Keypad -")
  frames(3)
  assert(not shown("Rewards/Revive") and hitEntity().Health.Current == hitEntity().Health.Max,
    "the kill key of a plain run")
end

local function sceneAndInspector()
  assert(has(devWindows(), "Scene"), "the scene window")
  assert(not has(devWindows(), "Inspector"), "nothing chosen yet")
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
  devPress("AddGems")
  assertEqual(gems(), gemsBefore + 10000, "gems")
  local level = statics("PlayerInfoManager").Level
  devPress("AddExperience")
  assert(statics("PlayerInfoManager").Level > level, "experience raises the level")
  devPress("CompleteTask")
  screenshot("devtools_cheats")

  -- A lethal hit offers the revive first; refused, the hero falls.
  tap("Keypad -")
  waitUntil(function() return shown("Rewards/Revive") end, 2, "the kill key's revive offer")
  tap("Escape")
  waitUntil(function() return player.hero().Dead end, 2, "the kill key's death")
  waitUntil(function() return not player.hero().Dead end, 15, "the hero back on his feet")
  frames(3)

  devPress("AddHealth")
  assert(hitEntity().Immortal, "an immortal player")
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
end

plainRun()
useDeveloper()
player.startGame()
frames(3)
sceneAndInspector()
pointerInPlay()
profilerReport()
probes()
cheats()
roadTools()
