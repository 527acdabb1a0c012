-- The person who gives a quest stands by its start point from the time it is chosen, in either language, and is
-- still there while he speaks; nobody else waits there.
local player = require "player"
local quests = require "quests"

local function standing()
  local people = {}
  for _, figure in ipairs(object("QwestGivers").childObjects) do
    if figure.active then people[#people + 1] = figure end
  end
  return people
end

local function assertGiver(name, what)
  local people = standing()
  assertEqual(#people, 1, "one giver stands, " .. what)
  assertEqual(people[1].name, name, "the giver, " .. what)
  local start = find("QwestStart").position
  local apart = (people[1].position - start):flat():length()
  assert(apart > 1 and apart < 3, ("the giver stands by the start point, %s: %.1f m"):format(what, apart))
  assert(people[1].forward:dot((start - people[1].position):flat():normalized()) > 0.9, "the giver faces it, " .. what)
end

player.startGame()
player.switchToPlainHero()
find("TrafficManager").MaxCountVehicles = 0
assertEqual(#standing(), 0, "nobody waits before a quest is chosen")
quests.choose("Special delivery")
assertGiver("Mira", "in English")
player.placeAt(find("QwestStart").position + vec(0, 0, -7), 0)
wait(0.5)
screenshot("quest_giver")
local start = find("QwestStart").position
quests.walkIn()
assertEqual(standing()[1].name, "Mira", "she stays while she speaks")
assert(distance(standing()[1].position, start) < 3, "where she stood")

useChannel("none")
player.startGame()
quests.choose("Special delivery")
assertGiver("Mira", "in Chinese")
