-- What a person does with quests and their dialogs.
local player = require "player"

local quests = {}

local function hub() return find("GameEventManager") end

-- The offered quest of this name, or nil.
function quests.offered(name)
  for _, quest in pairs(hub().MissionCenterQwests) do
    if quest.Name == name then return quest end
  end
end

-- Takes a quest in the mission centre, which places its start point.
function quests.choose(name)
  waitUntil(function() return shown("MissionButton") end, 10, "the mission centre to open")
  click("MissionButton")
  wait(0.3)
  for _, row in ipairs(findAll("MissionItem")) do
    if row.qwest.Name == name then row.host.Name = "Wanted" end
  end
  scrollTo("Wanted/GetButton")
  click("Wanted/GetButton")
  object("Wanted").Name = "Taken"
  click("QuestPanel/Close")
  wait(0.3)
end

function quests.inDialog() return find("DialogManager").Playing end

-- How many lines of dialog have been clicked away.
quests.linesRead = 0

-- Clicks through every dialog that is waiting.
function quests.readDialogs()
  for _ = 1, 60 do
    if not quests.inDialog() then return end
    wait(0.25)
    click("DialogPanel")
    quests.linesRead = quests.linesRead + 1
  end
  error("the dialogs do not end")
end

-- Walks or drives straight on until somebody speaks.
function quests.goOnToDialog()
  key("W", true)
  waitUntil(quests.inDialog, 30, "a dialog")
  key("W", false)
end

-- Walks into the chosen quest's start point, up to its first dialog.
function quests.walkIn()
  player.lookAlong(find("QwestStart").position - player.hero().position)
  quests.goOnToDialog()
end

-- Where the marked quest's task points.
function quests.target() return hub():MarkedTarget().position end

-- The marked quest's current task, or nil.
function quests.task() return hub().MarkedQwest and hub().MarkedQwest.currentTask end

function quests.assertTask(kind)
  waitUntil(function() return quests.task() and quests.task().className == kind end, 2, "the task " .. kind)
end

-- "Special delivery" from its start point: reads the dialogs, walks to the point, and gets into the taxi that it sets
-- down at the kerb, up to the drive. Gives the taxi.
function quests.takeTheDeliveryTaxi()
  quests.readDialogs()
  quests.assertTask("ReachPointTask")
  player.walkTo(quests.target())
  quests.assertTask("StealAVehicleTask")
  local car = find("PoolManager"):GetFromPool("@vehicles/cars/taxi", vec(2, 0, -322))
  car.euler = vec(0, 90, 0)
  player.walkTo(vec(2, 0, -319.5))
  player.getIn()
  quests.assertTask("DriveToPointTask")
  return car
end

return quests
