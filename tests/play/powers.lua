-- The rope, climbing, gliding, flight, the shield and the kick, each played by keys.
local player = require "player"
player.startGame()

local hero = player.hero()
local moves = hero.animController
local stamina = hero.stats.stamina
moves.useRope, moves.EnableClimbWalls, moves.UseSuperFly = true, true, true

local function standAt(position, yaw)
  player.placeAt(position, yaw)
  stamina.Current = stamina.Max
  waitUntil(function() return moves.AnimOnGround and shown("RopeButton") end, 3, "the rope button")
  wait(1.1)
end

local function scaleTower()
  standAt(vec(-45, 0, -160), 0)
  -- A high jump earlier must not keep the rope from lifting the hero off.
  moves.jumpPower = 45
  player.aimAt(vec(-64, 33, -122))
  local shotFrom, shotAt = hero.position, now()
  tap("R")
  assert(not moves.AnimOnGround and stamina.Current < stamina.Max, "the shot lifts the hero and costs stamina")
  wait(0.8)
  screenshot("powers_rope")
  waitUntil(function() return moves.animState == "WallClimb" end, 3, "the rope to reach the wall")
  assert(hero.position.y > 25 and not shown("OnGroundControls/Sprint"), "the hero hangs high on the wall")
  print(("the rope pulls the hero %.0f m in %.1f s: %.1f m/s"):format(distance(hero.position, shotFrom), now() - shotAt,
                                                                   distance(hero.position, shotFrom) / (now() - shotAt)))

  key("W", true)
  wait(1)
  screenshot("powers_climb")
  waitUntil(function() return moves.AnimOnGround end, 8, "the pull onto the roof")
  key("W", false)
  wait(0.5)
  assert(hero.position.y > 38 and moves.animState == "Move", "the hero stands on the roof")
end

-- A shot at the street finds nothing to hold: the line flies out and falls back, and the hero stays on his feet. On a
-- wall, the jump key lets go of it.
local function missAndLetGo()
  standAt(vec(-45, 0, -160), 0)
  local rope = hero:getInChildren("Rope")
  player.aimAt(hero.position + vec(0, 0, 12))
  tap("R")
  assert(rope.RopeEnabled and moves.AnimOnGround, "a miss shows the line and leaves the hero standing")
  waitUntil(function() return not rope.RopeEnabled end, 1.5, "the line to fall back")
  assertEqual(moves.ropeState, "Default", "the rope's stage after a miss")

  wait(1.1)
  player.aimAt(vec(-64, 33, -122))
  tap("R")
  waitUntil(function() return moves.animState == "WallClimb" end, 3, "the rope to reach the wall")
  wait(0.5)
  local wall = hero.position
  key("Space", true); wait(0.1); key("Space", false)
  waitUntil(function() return moves.animState ~= "WallClimb" end, 1, "the hero to let go of the wall")
  wait(0.4)
  assert(moves.animState ~= "WallClimb" and (hero.position - wall):flat():length() > 1, "the hero pushes off the wall")
  player.placeAt(vec(-45, 0, -160), 0)
end

local function glideDown()
  local roof = hero.position
  player.lookAlong(vec(1, 0, -1))
  key("Space", true); wait(0.6); key("W", true); wait(0.1); key("Space", false)
  waitUntil(function() return moves.IsGliding end, 5, "the glide")
  wait(0.8)
  screenshot("powers_glide")
  local from, since = hero.position, now()
  wait(1)
  local sink, ahead = (from.y - hero.position.y) / (now() - since), (hero.position - from):flat():length() / (now() - since)
  print(("the glide sinks %.1f m/s at %.1f m/s ahead"):format(sink, ahead))
  -- A glide keeps the fall: it only carries the hero forward.
  assert(sink > 0 and ahead > sink, "the glide goes further than it falls")
  waitUntil(function() return not moves.IsGliding end, 8, "the landing")
  key("W", false)
  waitUntil(function() return moves.AnimOnGround end, 2, "the hero to stand after the glide")
  assert((hero.position - roof):flat():length() > 35 and not hero.Dead, "the glide carried the hero away")
end

local function flyAcrossDowntown()
  standAt(vec(45, 0, -160), 0)
  tap("F")
  player.aimAt(vec(45, 60, -100))
  key("W", true)
  waitUntil(function() return hero.position.y > 25 end, 4, "the ascent")
  player.aimAt(vec(45, 30, 400))
  screenshot("powers_hover")
  local cruise = hero.rigidbody.Velocity:length()
  key("Left Shift", true)
  wait(1.5)
  screenshot("powers_dash")
  local lowest, dash = math.huge, hero.rigidbody.Velocity:length()
  waitUntil(function()
    lowest = math.min(lowest, hero.position.y)
    return hero.position.z > 200
  end, 12, "the far side of downtown")
  print(("the flight cruises at %.1f m/s and dashes at %.1f m/s"):format(cruise, dash))
  assert(lowest > 15 and dash > cruise, "the dash carries the hero over downtown, faster than the cruise")
  key("Left Shift", false); key("W", false)
  wait(3)
  local height = hero.position.y
  wait(1)
  assertNear(hero.position.y, height, 0.5, "the height of a hovering hero")
  -- Above the ceiling the danger panel warns him, and it goes once he is back below.
  local below = hero.position
  player.placeAt(vec(below.x, moves.MaxHigh + 10, below.z))
  waitUntil(function() return shown("Danger") end, 1, "the warning above the ceiling")
  local warned = false
  for _, text in ipairs(texts()) do warned = warned or text == "You are too hight. Сome down!" end
  assert(warned, "the words of the warning above the ceiling")
  screenshot("powers_too_high")
  player.placeAt(below)
  waitUntil(function() return not shown("Danger") end, 1, "the warning to go below the ceiling")
  tap("F")
  waitUntil(function() return moves.AnimOnGround and not moves.IsSuperFlying end, 10, "the landing after the flight")
end

local start = player.marker("Start")

-- What the rope and the kick are tried on: its template, how high to aim, and the thing that then flies.
local things = {
  {name = "prop", template = "city/props/bin", height = 0.6, flying = function(prop) return prop end},
  {name = "person", template = "people/tourist", height = 1.2, flying = function(person)
    return waitUntil(function() return person:get("HumanoidStatusNPC"):GetRagdollHips() end, 2, "the person to fall")
  end},
  {name = "car", template = "vehicles/cars/pipit", height = 0.7, flying = function(car) return car end},
}

local function put(thing, metresAhead)
  local made = find("PoolManager"):GetFromPool("@" .. thing.template, start + vec(0, 0, metresAhead))
  made.euler = vec(0, 90, 0)
  local status = made:get("HumanoidStatusNPC")
  if status then
    status.Health.Max, status.Health.Current = 500, 500
    made:get("BaseNPC"):ChangeController("Simple")
  end
  return made
end

local function drag(thing)
  standAt(start, 0)
  local target = put(thing, 16)
  wait(0.5)
  player.aimAt(target.position + vec(0, thing.height, 0))
  tap("R")
  wait(0.35)
  screenshot("powers_drag_" .. thing.name)
  local flying = thing.flying(target)
  waitUntil(function() return flying.position.z < start.z + 10 end, 2, "the " .. thing.name .. " to be dragged")
  flying.position = vec(0, 1, -200)
end

local function kick(thing)
  standAt(start, 0)
  assert(not shown("SuperKickButton"), "the kick is offered with nothing to kick")
  local target = put(thing, thing.name == "car" and 2.2 or 1.3)
  waitUntil(function() return shown("SuperKickButton") end, 4, "the kick button")
  tap("K")
  assertNear(stamina.Current, stamina.Max - 50, 1, "the stamina after a kick")
  wait(0.55)
  screenshot("powers_kick_" .. thing.name)
  local flying = thing.flying(target)
  waitUntil(function() return flying.position.z > start.z + 8 end, 2, "the " .. thing.name .. " to be thrown")
  assert(not statics("SuperKick").isInKickState, "the kick is over")
end

local function breakShield()
  standAt(start, 0)
  local shield = hero:getInChildren("PowerShield")
  shield:SetActivePowerShield(true)
  shield:SetUp()
  shield.Health.Current = 40
  hero.Health.Current = hero.Health.Max
  local gunman = put({template = "people/soldier"}, 8)
  frames(2)
  gunman:get("HumanoidStatusNPC"):OnHit("MeleeHit", hero, 1, start, start, 0)
  waitUntil(function() return shield.Health.Current < 40 end, 10, "a shot at the shield")
  screenshot("powers_shield")
  assert(shown("ShieldBar") and hero.Health.Current == hero.Health.Max, "the shield takes the hit in the hero's place")
  waitUntil(function() return not shown("ShieldBar") end, 20, "the shield to break")
  waitUntil(function() return hero.Health.Current < hero.Health.Max end, 10, "the shots to come through")
end

missAndLetGo()
scaleTower()
glideDown()
flyAcrossDowntown()
for _, thing in ipairs(things) do drag(thing) end
hero:getInChildren("SuperKick").Enabled = true
for _, thing in ipairs(things) do kick(thing) end
breakShield()
