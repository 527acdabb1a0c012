-- The developer overlay: absent from a plain run; in a developer run it lists the scene, shows a chosen object's
-- components and changes them.
local player = require "player"

local function has(list, wanted)
  for _, item in ipairs(list) do
    if item == wanted then return true end
  end
  return false
end

player.startGame()
frames(3)
assertEqual(#devWindows(), 0, "windows of a plain run")

useDeveloper()
player.startGame()
frames(3)
assert(has(devWindows(), "Scene"), "the scene window")
assert(not has(devWindows(), "Inspector"), "nothing chosen yet")
screenshot("devtools_scene")

devPress("City")
assert(has(devWindows(), "Inspector"), "the chosen object's window")
assert(has(devTexts(), "City"), "the chosen object's name")
devPress("active")
assert(not object("/City").active, "the overlay turns the object off")
screenshot("devtools_inspector")

-- The profiler's report stands in the top right corner once a timer has run.
assert(not string.find(table.concat(devTexts(), "\n"), "%[ms%]"), "an empty report")
startTimer("playtest")
frames(2)
stopTimer("playtest")
frames(1)
local report = table.concat(devTexts(), "\n")
assert(string.find(report, "^playtest %d+ %[ms%] | %d+ %[us%]") or string.find(report, "\nplaytest %d+ %[ms%] | %d+ %[us%]"),
  "the timer's line: " .. report)
screenshot("devtools_profiler")

-- The probes hurt the player through the inspector's buttons.
devPress("probes")
devPress("TestsHelper")
devPress("damage")
assertEqual(find("PlayerManager").Player:get("HitEntity").LastDamage, 100, "the probe's hit")

-- A test panel goes into the scene, and the inspector presses its cheats.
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
devPress("AddHealth")
assert(find("PlayerManager").Player:get("HitEntity").Immortal, "an immortal player")
screenshot("devtools_cheats")

-- The road tools' inspector buttons link the two picked nodes.
devPress("road_tools")
assert(has(devTexts(), "RoadTools(Clone)"), "the road tools are chosen")
devPress("TrafficNodeClick")
devPress("linkNodes")
local links = object("RoadTools(Clone)/First"):get("Node").NodeLinks
assertEqual(#links, 1, "links of the first node")
assertEqual(links[1].Link.host.name, "Second", "the linked node")
screenshot("devtools_road_tools")
