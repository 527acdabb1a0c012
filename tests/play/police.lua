-- Crime is answered: patrol cars come by the roads, their officers shoot, and peace makes the stars fade.
local player = require "player"
local wanted = require "wanted"

local KERB = vec(-33, 0.12, -275)

player.startGame()
local hero, factions = player.hero(), find("FactionsManager")
local traffic = find("TrafficManager")
traffic.MaxCountVehicles = 10
hero.Health.Max, hero.Health.Current = 1e5, 1e5

local whileWanted = wanted.hold

local function chasing()
  for _, pilot in ipairs(findAll("Autopilot")) do
    if not pilot.DriverExit then return pilot end
  end
end

-- The one who got out of a car, not a passing officer who saw the crime from afar.
local function droppedOff(faction)
  for _, pilot in ipairs(findAll("Autopilot")) do
    if pilot.DriverExit then
      for _, npc in pairs(traffic.spawnedNpcs) do
        if npc.active and npc.StatusNpc.Faction == faction and npc.CurrentControllerType == "Smart"
          and distance(npc.position, pilot.parentObject.position) < 15 then return npc.StatusNpc end
      end
    end
  end
end

-- A killing is worth a star.
local victim = object("ShopperNpc(Clone)"):get("HumanoidStatusNPC")
victim.Health.Current = 1
player.walkTo(victim, 1.1)
waitUntil(function() tap("Mouse1") return victim.Dead end, 5, "the blow to land")
assertEqual(factions.CurrentStarsCount, 1, "stars")

player.placeAt(KERB, 0)
local pilot = whileWanted(1, chasing, 60, "a patrol car")
assert(distance(pilot.position, hero.position) > 80, "the car came out of thin air")
local officer = whileWanted(1, function() return droppedOff("Police") end, 120, "the officer to get out")
assertEqual(traffic.currentCopsVehicleCount, 1, "police cars at one star")
player.lookAlong(officer.position - hero.position)
hero.LastHitOwner = nil
whileWanted(1, function() return hero.LastHitOwner == officer end, 20, "the officer to hit")
screenshot("police-one-star")

-- Ten cars are lost, and more still come.
for lost = 1, 10 do
  local car = whileWanted(1, function() return find("Autopilot") end, 90, "police car " .. lost).parentObject
  car:getInChildren("VehicleStatus"):Die()
  whileWanted(1, function() return not car.active end, 20, "the car to blow up")
end

whileWanted(3, function() return traffic.currentCopsVehicleCount == 3 end, 90, "three cars at three stars")
whileWanted(3, function() return not chasing() or #findAll("SmartHumanoidController") >= 3 end, 120, "them to arrive")
screenshot("police-three-stars")

waitUntil(function() return factions.CurrentStarsCount == 0 end, 40, "the stars to fade")

-- Whoever the police shoot wakes at their station, and pays their fee.
local deaths, wallet = find("PlayerDieManager"), find("PlayerInfoManager")
wallet:SetInfoValue("Money", 5000)
hero.Health.Max, hero.Health.Current = 100, 1
whileWanted(3, function()
  if shown("Rewards/Revive/Close") then click("Rewards/Revive/Close") end
  return deaths.isDied
end, 120, "the police to kill the hero")
waitUntil(function() return not deaths.isDied and not shown("DeadPanel") end, 20, "the hero to come round")
assert(distance(player.hero().position, player.marker("Police")) < 5, "the hero is not at the police station")
assertEqual(wallet:GetInfoValue("Money"), 5000 - deaths.PoliceRessurectCost, "money after the fee")

-- At five stars the helicopter comes, and fires on the hero from the air.
hero = player.hero()
hero.Health.Max, hero.Health.Current = 1e5, 1e5
local function helicopter()
  for _, pilot in ipairs(findAll("HelicopterPolice")) do
    if pilot.IsInitialized then return pilot end
  end
end
local function copterGuns()
  local count = 0
  for _, gun in ipairs(findAll("RangedWeapon")) do
    if gun.WeaponNameInList == "CopterGun" then count = count + 1 end
  end
  return count
end
local pilot = whileWanted(5, helicopter, 90, "the helicopter")
local copter = pilot.parentObject
local status = copter:getInChildren("VehicleStatus")
assert(copter.position.y > hero.position.y + 20, "the helicopter did not come by air")
whileWanted(5, function() return distance(copter.position, hero.position) < 70 end, 90, "the helicopter to close in")
hero.LastHitOwner = nil
whileWanted(5, function() return hero.LastHitOwner == status end, 30, "the helicopter to fire")
assert(copter.position.y > hero.position.y + 6, "the helicopter came down to the street")
-- Hit, it shows what is left of its health over the rotor.
local bar = copter:getInChildren("WorldStatBar")
assertEqual(bar.host:child("Front").active, status.Health.Current < status.Health.Max, "the bar before a hit")
status.Health.Current = status.Health.Max
status.Health:Change(-status.Health.Max / 3)
wait(0.5)
assert(bar.host:child("Front").active, "no bar over the hurt helicopter")
assertEqual(bar.host:child("Label"):get("WorldText").Text, "67/100", "the bar's label")
-- Only for the picture: straight overhead it may be out of the view's reach.
pcall(player.aimAt, copter)
screenshot("police-helicopter")

-- Shot down, it gives its guns back, and the next one takes a single minigun.
assertEqual(copterGuns(), 1, "helicopter guns in use")
status:Die()
whileWanted(5, function() return not pilot.IsInitialized end, 30, "the wreck to go")
assertEqual(copterGuns(), 0, "helicopter guns left behind")
whileWanted(5, helicopter, 90, "the next helicopter")
assertEqual(copterGuns(), 1, "helicopter guns on the next one")

-- A hero at the wheel draws rockets instead, which leave from one pod and then the other.
player.switchToPlainHero()
hero = player.hero()
hero.Health.Max, hero.Health.Current = 1e5, 1e5
local spot = hero.position + hero.host.Right * 4
local ride = find("PoolManager"):GetFromPool("@vehicles/cars/pipit", spot):get("DrivableVehicle")
wait(0.5)
player.placeAt(ride.position - ride.host.Right * 3, 0)
assert(player.getIn() == ride, "the hero sits in the car")
-- The helicopter that chases him now: while he changed and got in, the one before may have gone, far off.
pilot = whileWanted(5, helicopter, 90, "the helicopter")
copter = pilot.parentObject
status = copter:getInChildren("VehicleStatus")
local launcher, pods, rockets, loaded, away
local function countAfresh()
  launcher = pilot.launcherInstance
  pods, rockets, loaded = {pilot.currentLauncherPointIndex}, 0, launcher.AmmoInCartridgeCount
  hero.LastHitOwner = nil
end
countAfresh()
-- The car passes what hits it on to its driver.
whileWanted(5, function()
  -- A helicopter that flies off goes back to its pool, and may come back as the same pilot with new weapons: the count
  -- starts again with it.
  if not pilot.IsInitialized then
    away = true
    return false
  end
  if away then
    away = false
    countAfresh()
  end
  if launcher.AmmoInCartridgeCount < loaded then rockets = rockets + 1 end
  loaded = launcher.AmmoInCartridgeCount
  if pilot.currentLauncherPointIndex ~= pods[#pods] then pods[#pods + 1] = pilot.currentLauncherPointIndex end
  -- A whole cartridge, and the first rocket after the reload.
  return rockets > launcher.AmmoCartridgeCapacity and hero.LastHitOwner == status
end, 90, "rockets to hit the car")
assertEqual(#pods - 1, rockets, "pods taken for the rockets")
screenshot("police-helicopter-rockets")
