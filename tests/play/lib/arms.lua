-- Weapons for the hero, and people to try them on.

local player = require "player"
local arms = {}

local SLOTS = {Melee = 1, Pistol = 2, SMG = 2, Rifle = 3, Shotgun = 3, Heavy = 4}

function arms.holder() return find("PlayerManager").WeaponController end

-- Takes the weapon of a slot in hand, through the panel.
function arms.choose(slot)
  tap("Tab")
  click("ChooseWeaponPanel/Window/Body/Slot" .. slot)
  frames(2)
  return arms.holder().currentWeapon
end

-- Equips the catalogue's weapon of this `WeaponNameList` member, without the shop, and takes it in hand.
function arms.take(name)
  for _, item in ipairs(findAll("GameItemWeapon")) do
    if item.Weapon and item.Weapon.WeaponNameInList == name then
      arms.holder():EquipWeapon(item, SLOTS[item.Weapon.Type], false)
      return arms.choose(SLOTS[item.Weapon.Type])
    end
  end
  error("the catalogue has no " .. name)
end

-- Leaves nobody around who would walk into the line of fire, or shoot back.
function arms.clearStreets()
  local traffic = find("TrafficManager")
  traffic.MaxCountVehicles, traffic.MaxCountPedestrians = 0, 0
  object("Townsfolk").active = false
end

-- A point so many metres to the right of the start and ahead of it.
function arms.ahead(right, forward) return player.marker("Start") + vec(right, 0, forward) end

-- Puts a pedestrian somewhere, where he stands until he is alarmed, and gives his status.
function arms.person(position, health, model)
  local person = find("PoolManager"):GetFromPool("@people/" .. (model or "clerk"), position)
  person:get("BaseNPC"):ChangeController("Simple")
  local status = person:get("HumanoidStatusNPC")
  status.Health.Max = health or status.Health.Max
  status.Health.Current = status.Health.Max
  frames(2)
  return status
end

-- The health that someone has lost.
function arms.lost(status) return status.Health.Max - status.Health.Current end

-- Holds Fire until the condition holds.
function arms.fireUntil(condition, seconds, what)
  key("Mouse1", true)
  waitUntil(condition, seconds, what)
  key("Mouse1", false)
end

return arms
