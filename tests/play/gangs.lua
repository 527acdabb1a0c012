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

-- The car park by the works is the street gang's turf, and the palm cove the yakuza's: the guards of each take on a
-- stranger at once, and leave the cars parked round them alone.
local function visitTurf(marker, faction, shot)
  local turf = player.marker(marker)
  player.placeAt(turf + vec(0, 0, 4), 180)
  local function guards()
    local found = {}
    for _, npc in ipairs(findAll("HumanoidNPC")) do
      if distance(npc.position, turf) < 20 and npc.CurrentControllerType == "Smart"
          and npc.StatusNpc.Faction == faction then
        found[#found + 1] = npc
      end
    end
    return found
  end
  waitUntil(function() return #guards() == 3 end, 5, "three guards at " .. marker)
  hero.LastHitOwner = nil
  waitUntil(function()
    for _, npc in ipairs(guards()) do
      if hero.LastHitOwner == npc.StatusNpc then return true end
    end
  end, 15, "a guard at " .. marker .. " to attack")
  screenshot(shot)
  for _, status in ipairs(findAll("VehicleStatus")) do
    if distance(status.position, turf) < 25 then
      assertEqual(status.Health.Current, status.Health.Max, "a parked car at " .. marker .. " after the guards' fight")
    end
  end
end
visitTurf("Parking/Spot7", "Gang", "gangs-turf")
visitTurf("Ports/Cove", "Yakuza", "gangs-cove")
-- Back in the centre, once its sectors are live again.
player.placeAt(player.marker("Start"))
wait(2)

-- Two quick kills make a combo: the meter counts them, and its speed burst runs for its time and then gives the
-- hero's own speed back.
local combos, moves = find("ComboManager"), hero.animController
local speed = find("SpeedBurstCombo")
local pace = moves.moveSpeedMultiplier
local function knockOut(npc)
  npc.StatusNpc.Health.Current = 1
  player.walkTo(npc, 1.1)
  waitUntil(function() tap("Mouse1") return npc.StatusNpc.Dead end, 8, "the blow to land")
end
local function hasText(wanted)
  for _, text in ipairs(texts()) do
    if text == wanted then return true end
  end
end
local pool = find("PoolManager")
local first = pool:GetFromPool("@people/gangster", hero.position + vec(3, 0, 3)):get("HumanoidNPC")
local second = pool:GetFromPool("@people/gangster", hero.position + vec(-3, 0, 4)):get("HumanoidNPC")
knockOut(first)
assert(not speed.IsActive, "a single kill set off the speed burst")
assertEqual(combos.OverallComboInfo.ComboMultiplier, 1, "the combo after one kill")
knockOut(second)
assertEqual(combos.OverallComboInfo.ComboMultiplier, 2, "the combo after two kills")
assert(speed.IsActive, "the speed burst did not start")
assert(moves.moveSpeedMultiplier > pace * 1.05, "the hero is no faster")
assert(object("UI/Canvas/Game/ComboMeter").active and object("UI/Canvas/Game/ComboMeter/Buffs/Speed").active,
  "the meter and the buff's badge are not shown")
assert(hasText("X2 COMBO with Fists"), "the meter does not count the kills")
screenshot("gangs-combo")
waitUntil(function() return not speed.IsActive end, speed.EffectDuration + 1, "the speed burst to end")
assertEqual(moves.moveSpeedMultiplier, pace, "the hero's pace after the burst")
assert(not object("UI/Canvas/Game/ComboMeter/Buffs/Speed").active, "the badge outlived its buff")
waitUntil(function() return not object("UI/Canvas/Game/ComboMeter").active end, combos.MaxTimeBetweenKillsInUse,
  "the combo to run out")
frames(2)
assertEqual(combos.OverallComboInfo.ComboMultiplier, 0, "the combo once it ran out")
