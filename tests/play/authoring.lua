-- A quest written as nodes in the developer overlay: the quest maker exports it as quest data, the hub offers it, and
-- it plays like any other quest; the quest that follows it in the tree is offered once it is done.
local player = require "player"
local quests = require "quests"

local has = require("overlay").has

local function money() return statics("PlayerInfoManager").Money end

-- Folds or opens a window of the overlay by the arrow in its title bar, as a developer does to see the game beneath.
local fingers = 0
local function fold(title, open)
  local window = devWindowArea(title)
  local arrow = {x = window.x + 11, y = window.y + window.height - 9}
  fingers = fingers + 1
  touch(fingers, "down", arrow.x, arrow.y)
  frames(2)
  touch(fingers, "up", arrow.x, arrow.y)
  frames(2)
  assertEqual(devWindowArea(title).height > 30, open == true, "the window " .. title .. " open")
end

useDeveloper()
player.startGame()
player.switchToPlainHero()
player.hero().Immortal = true
find("TrafficManager").MaxCountVehicles = 0
frames(3)

devPress("quest_maker")
assert(has(devTexts(), "QuestMaker(Clone)"), "the quest maker is chosen")
local maker = object("QuestMaker(Clone)")
assertEqual(maker.parentObject.name, "GameEventManager", "the quest maker's place")
assert(not quests.offered("Park errand"), "nothing is offered before the export")
devPress("QwestMaker")
devPress("Export")
assert(maker:get("QwestMaker").ExportedPath:find("quests/QuestMaker%(Clone%)%.text%.json$"), "the written data")
frames(2)
screenshot("authoring_maker")
assert(quests.offered("Park errand"), "the hub offers the exported quest")
assert(not quests.offered("Park return"), "the follow-up waits for the errand")

-- The exported quest, played: up and down the path twice, as its counter node sends it back once.
for _, title in ipairs({"Inspector", "Scene", "Developer"}) do fold(title) end
local before = money()
quests.choose("Park errand")
player.placeAt(find("QwestStart").position + vec(0, 0, -6), 0)
quests.walkIn()
quests.readDialogs()
screenshot("authoring_quest")
for round = 1, 2 do
  quests.assertTask("ReachPointTask")
  assertEqual(quests.task().TaskText, "Run up the path", "round " .. round .. ": the first leg")
  player.walkTo(quests.target(), 0.5)
  wait(0.3)
  assertEqual(quests.task().TaskText, "Run back down the path", "round " .. round .. ": the second leg")
  if round == 1 then
    player.walkTo(quests.target(), 0.5)
    wait(0.3)
  end
end
-- The last mark ends the quest, and its closing words stop the game.
player.lookAlong((quests.target() - player.hero().position):flat())
key("W", true)
waitUntil(function() return shown("MissionComplete") end, 10, "the errand's reward")
key("W", false)
assert(money() >= before + 300, "the errand is paid")
quests.readDialogs()
waitUntil(function() return not shown("MissionComplete") end, 4, "the reward panel to go")
assert(quests.offered("Park return"), "the follow-up is offered")
assert(not quests.offered("Park errand"), "the errand is done")

-- A node's marked texts are picked from the list of mark kinds.
for _, title in ipairs({"Inspector", "Scene", "Developer"}) do fold(title, true) end
devPress("marks")
local marked = object("MarkedFields(Clone)"):get("CollectItemTaskNode")
devPress("CollectItemTaskNode")
devPress("MarksTypeNPC")
-- The list drops once it has been laid out.
frames(2)
assert(devShown("Use"), "the list of mark kinds")
screenshot("authoring_marks")
devPress("Use")
assertEqual(marked.MarksTypeNPC, "Use", "the picked mark kind")
assertEqual(marked.MarksTypePickUp, "Pickup", "the other field keeps its own")
