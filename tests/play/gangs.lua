-- A hostile gang attacks on sight, follows the hero round a building, and is left behind with its sector.
local player = require "player"

-- The corners of the pavement round the block west of the plaza.
local SOUTH_EAST, NORTH_EAST, NORTH_WEST = vec(-56, 0.12, -309), vec(-56, 0.12, -245), vec(-124, 0.12, -245)

player.startGame()
local hero, traffic = player.hero(), find("TrafficManager")
traffic.MaxCountVehicles, traffic.MaxCountPedestrians = 0, 0
hero.Health.Max, hero.Health.Current = 1e5, 1e5
find("FactionsManager"):ChangePlayerRelations("Gang", -10)

local function hitBy(npc, seconds, what)
  hero.LastHitOwner = nil
  waitUntil(function() return hero.LastHitOwner == npc.StatusNpc end, seconds, what)
end

player.placeAt(SOUTH_EAST + vec(0, 0, 20), 180)
local gangster = find("PoolManager"):GetFromPool("@people/gangster", SOUTH_EAST):get("HumanoidNPC")
gangster:ChangeController("Smart")
hitBy(gangster, 10, "the gangster to attack on sight")
screenshot("gangs-attack")

player.walkTo(NORTH_EAST)
player.walkTo(NORTH_WEST)
player.lookAlong(vec(1, 0, 0))
hitBy(gangster, 25, "the gangster to follow round the corner")

-- Out of sight, on the far side of the block.
player.placeAt(SOUTH_EAST)
hitBy(gangster, 45, "the gangster to find the way round")

player.placeAt(player.marker("Works"))
waitUntil(function() return not gangster.active end, 6, "the pursuer to be left behind")
assertEqual(gangster.CurrentControllerType, "None", "the controller of someone in the pool")
