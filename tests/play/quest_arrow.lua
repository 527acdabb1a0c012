-- The quest's arrow on foot: it floats over the hero's head and points at the chosen quest's start, then at the task's
-- target, whichever way the view turns, and reads from the camera behind him. The quest marker setting hides the mark
-- on the target, not the arrow.
local player = require "player"
local quests = require "quests"

player.startGame()
player.switchToPlainHero()
find("TrafficManager").MaxCountVehicles = 0
quests.choose("Special delivery")

-- Chosen in the mission centre, the quest waits at its start, and the arrow shows the way there as the task panel
-- asks.
local arrow = object("DirectionArrow")
local function yaw(direction) return math.deg(math.atan(direction.x, direction.z)) end
local function heading(target) return (yaw(arrow.forward:flat()) - yaw((target - arrow.position):flat()) + 180) % 360 - 180 end
player.placeAt(find("QwestStart").position + vec(20, 0, -12), 0)
wait(0.5)
assert(arrow.active, "the arrow shows the way to the start point")
assertNear(heading(find("QwestStart").position), 0, 2, "the arrow's heading to the start point")
quests.walkIn()
quests.readDialogs()
quests.assertTask("ReachPointTask")

local function markShown()
  for _, text in ipairs(texts()) do
    if text:match("^%d+ M$") then return true end
  end
end
local ahead = (quests.target() - player.hero().position):flat():normalized()

-- With the target ahead, to the right, behind and to the left of the view.
local views = {{"ahead", ahead}, {"right", vec(-ahead.z, 0, ahead.x)}, {"behind", ahead * -1}, {"left", vec(ahead.z, 0, -ahead.x)}}
for index, view in ipairs(views) do
  if index == 3 then
    assert(markShown(), "the mark on the target shows its distance")
    click("PauseButton")
    wait(0.3)
    click("SettingsTab")
    wait(0.3)
    click("Rows/QuestMarker/Toggle")
    click("ResumeButton")
    wait(0.3)
  end
  player.lookAlong(view[2])
  wait(0.5)
  screenshot("quest_arrow_" .. view[1])
  assert(arrow.active, "the arrow shows with the target " .. view[1])
  assertNear(heading(quests.target()), 0, 2, "the arrow's heading, target " .. view[1])
  local area = screenAreaOf(arrow)
  assert(area, "the arrow is in front of the camera, target " .. view[1])
  local head = screenPointOf(player.hero().position + vec(0, 1.9, 0))
  assert(screenPointOf(arrow.position).y > head.y, "the arrow is over the hero's head, target " .. view[1])
  assert(area.width >= 60 and area.height >= 60,
         ("the arrow reads as more than a sliver, target %s: %.0f x %.0f pixels"):format(view[1], area.width, area.height))
end
assert(not markShown(), "the quest marker setting hides the mark on the target")
