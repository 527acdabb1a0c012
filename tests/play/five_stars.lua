-- At four stars the police send tanks: one comes by the roads, and its gunner turns the turret and fires by himself.
-- At five a wild transformer joins the hunt.
local player = require "player"
local wanted = require "wanted"

local KERB = vec(-33, 0.12, -275)

player.startGame()
local hero, factions = player.hero(), find("FactionsManager")
local traffic = find("TrafficManager")
traffic.MaxCountVehicles = 10
hero.Health.Max, hero.Health.Current = 1e6, 1e6

local whileWanted = wanted.hold

player.placeAt(KERB, 0)
-- A tank that drives out of the sectors round the viewer goes back to its pool and another comes, so each one is
-- watched from the step it is first manned in: every one must come from far off, and whichever gets the hero in its
-- sights fires.
local manned = {}
local function watchTanks()
  local seen = {}
  for _, gun in ipairs(findAll("AutoPilotGunController")) do
    if gun.isInit then
      local known = false
      for _, before in ipairs(manned) do known = known or before == gun end
      if not known then
        local tank = gun.parentObject
        assert(tank:get("DrivableTank"), "the police came in a tank")
        assert(distance(tank.position, hero.position) > 60, "the tank came out of thin air")
      end
      seen[#seen + 1] = gun
    end
  end
  manned = seen
  return manned
end
whileWanted(4, function() return #watchTanks() > 0 end, 120, "a police tank")
assertEqual(factions.CurrentStarsCount, 4, "stars")

local health = hero.Health.Current
local gunner = whileWanted(4, function()
  for _, gun in ipairs(watchTanks()) do
    if gun.Launcher.IsRecharging then return gun end
  end
end, 120, "a tank's gunner to fire")
print(("the tank fired from %.0f m"):format(distance(gunner.parentObject.position, hero.position)))
screenshot("five-stars-tank-fires")
whileWanted(4, function() return hero.Health.Current < health end, 10, "the shell to hurt the hero")
screenshot("five-stars-tank-hits")
-- Their shells would hit the robot below as well, who would then fight a tank rather than the hero.
local function sendTanksAway()
  for _, other in ipairs(findAll("DrivableTank")) do find("PoolManager"):ReturnToPool(other.host) end
end
sendTanksAway()

-- At five stars a wild transformer comes as a car, unfolds into a robot beside the hero, and fights him.
local function robot()
  for _, transformer in ipairs(findAll("Transformer")) do
    if not transformer.isPlayer and transformer:get("HumanoidStatusNPC") then return transformer end
  end
end
local pilot = whileWanted(5, function() return find("TransformerAutopilot") end, 120, "a wild transformer car")
local car = pilot.parentObject
assert(car:get("CarTransformer"), "the transformer came in its own car")
assert(distance(car.position, hero.position) > 60, "the transformer came out of thin air")
local transformer = whileWanted(5, robot, 120, "the car to turn into a robot")
assert(not car.active or not car:get("CarTransformer"), "the car stayed beside the robot")
screenshot("five-stars-unfolds")
whileWanted(5, function() return transformer.currentForm == "Robot" and not transformer.transformating end, 10, "the robot to stand")
local fighter = transformer:get("HumanoidStatusNPC")
-- A passer-by who took a blow meant for the hero would strike back, and the robot would fight him rather than the hero:
-- the pavement is cleared for the fight.
traffic.MaxCountPedestrians = 0
object("Townsfolk").active = false
local walkers = {}
for _, npc in ipairs(traffic.spawnedNpcs) do walkers[#walkers + 1] = npc end
for _, npc in ipairs(walkers) do find("PoolManager"):ReturnToPool(npc.host) end
hero.LastHitOwner = nil
whileWanted(5, function()
  sendTanksAway()
  return hero.LastHitOwner == fighter
end, 30, "the robot to hit the hero")
screenshot("five-stars-robot-fights")
