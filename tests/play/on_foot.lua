-- Both heroes run, sprint, jump and take a kerb and a ramp by keys; two fingers do the same.
local player = require "player"

local function speed() return player.hero().rigidbody.Velocity:flat():length() end
local function grounded() return player.hero().animController.AnimOnGround end

-- Charges a jump with `press`, and tells how high it went. The hero must come down on its feet and unhurt.
local function jump(press, seconds)
  local hero = player.hero()
  local floor, health = hero.position.y, hero.Health.Current
  local top = floor
  press(true); wait(seconds); press(false)
  waitUntil(function() return not grounded() end, 0.2, "the take-off")
  waitUntil(function()
    top = math.max(top, hero.position.y)
    return grounded()
  end, 6, "the landing")
  wait(1.2)
  assert(hero.active and hero.Health.Current >= health, "the landing hurt")
  return top - floor
end

local function space(down) key("Space", down) end

-- Runs straight on until `arrived`, never slowing down or leaving the ground on the way.
local function runWithoutCatching(from, yaw, arrived, what)
  player.placeAt(from, yaw)
  key("W", true)
  wait(0.6)
  local last = player.hero().position
  frames(1)
  waitUntil(function()
    local here = player.hero().position
    assert(distance(here, last) * 60 > 4, "caught on " .. what)
    assert(grounded(), "lost the ground on " .. what)
    last = here
    return arrived(here)
  end, 6, what)
  key("W", false)
  wait(0.5)
end

local function playByKeys()
  local stamina = player.hero().stats.stamina
  player.placeAt(player.marker("Start"), 0)
  key("W", true)
  wait(1)
  assertNear(speed(), 5, 0.3, "running speed")
  -- A full bar lasts some 16 s of sprinting, longer than the square is open ahead.
  stamina.Current = 16
  key("Left Shift", true)
  wait(1)
  assertNear(speed(), 8, 0.3, "sprinting speed")
  screenshot("sprint")
  waitUntil(function()
    if reachable("NoButton") then tap("Escape") end  -- The offer of more stamina.
    return speed() < 6
  end, 3, "the sprint to end")
  assert(stamina.Current < stamina.Max * 0.1, "the sprint ended with stamina left")
  key("Left Shift", false); key("W", false)
  waitUntil(function() return speed() < 0.05 end, 0.8, "the hero to stop")

  stamina.Current = stamina.Max
  player.placeAt(player.marker("Start"), 0)
  local short = jump(space, 0.05)
  assert(short > 1.5 and short < 4, "a short jump rose " .. short)
  local full = jump(space, 1.1)
  assert(full > 12 and full < 30, "a full jump rose " .. full)

  runWithoutCatching(vec(0, 0, -318), 0, function(at) return at.z > -310 and at.y > 0.1 end, "the kerb")
  local ramp = player.marker("Ramp")
  runWithoutCatching(ramp + vec(3, 0, 0), 270, function(at) return at.y > ramp.y + 1.5 end, "the ramp")
end

local function playByFingers()
  player.placeAt(player.marker("Start"), 0)
  local stick, button = screenPoint("OnGroundControls/Move"), screenPoint("OnGroundControls/Jump")
  touch(1, "down", stick.x, stick.y)
  frames(2)
  touch(1, "move", stick.x, stick.y + 150)
  wait(1)
  assertNear(speed(), 5, 0.3, "running speed by the stick")
  assert(jump(function(down) touch(2, down and "down" or "up", button.x, button.y) end, 0.3) > 4, "the finger's jump was low")
  assert(speed() > 4, "lifting the second finger stopped the run")
  touch(1, "up", stick.x, stick.y + 150)
  waitUntil(function() return speed() < 0.05 end, 1, "the hero to stop")
end

-- The plain hero's cape hangs down at rest, flies out behind him as he runs but not up flat, stays out of him as he
-- stops, and starts still when he is back after a spell away.
local function capeTrails()
  local hero = player.hero()
  local cape, hem = object("Model/metarig/hips/spine/chest/Cape"), object("Cape/Middle/Lower/Hem")
  local function hemBehind() return -(hem.position - hero.position):dot(hero.forward) end
  player.placeAt(player.marker("Start"), 0)
  wait(2)
  local atRest = hemBehind()
  assert(atRest < 0.3, "the cape hangs " .. atRest .. " m behind the resting hero")
  key("W", true)
  wait(1)
  local running = hemBehind()
  print(("the cape's hem hangs %.2f m behind the hero at rest and %.2f m running"):format(atRest, running))
  assert(running > atRest + 0.2, "the cape stays down as the hero runs")
  local drop = cape.position.y - hem.position.y
  assert(drop > 0.5, ("the cape trails and hangs, not out flat: its hem %.2f m below the shoulders"):format(drop))
  screenshot("cape")
  key("W", false)
  local nearest = running
  waitUntil(function()
    nearest = math.min(nearest, hemBehind())
    return speed() < 0.05
  end, 1, "the hero to stop")
  assert(nearest > 0.1, ("the cape swings back, not into the stopping hero: %.2f m behind him"):format(nearest))

  hero.host.active = false
  frames(1)
  hero.host.active = true
  assert(not cape:get("Cloth").Enabled, "the cloth goes on the moment the hero comes back")
  frames(2)
  assert(cape:get("Cloth").Enabled, "the cloth stays off")
end

-- A hero on the pavement along a building's wall walks on by it: only a body that got inside is thrown out onto the
-- ground, and the hero's wide sensor for pick-ups reaching through the wall is no such body.
local function alongAWall()
  local start = player.marker("Start")
  local inside
  for _, trigger in ipairs(findAll("DontGoTrowBuilding")) do
    if not inside or distance(trigger.position, start) < distance(inside.position, start) then inside = trigger end
  end
  assertEqual(inside.euler.y, 0, "the turn of the building by the start")
  -- The trigger lies 1 m inside the walls; the hero walks 1 m outside the east wall.
  local size = inside:get("BoxCollider").Size
  local function pavement(z) return vec(inside.position.x + size.x / 2 + 2, start.y, inside.position.z + z) end
  local from, to = pavement(-size.z / 2), pavement(size.z / 2)
  player.placeAt(from, 0)
  local hero, last, jump = player.hero(), from, 0
  player.walkTo(to, 0.5, function()
    jump = math.max(jump, distance(hero.position, last))
    last = hero.position
  end)
  assert(jump < 0.5, ("the hero was thrown %.1f m from beside the wall"):format(jump))
  assertNear(hero.position.x, to.x, 0.3, "metres from the wall's line")
end

player.startGame()
playByKeys()
playByFingers()
player.switchToPlainHero()
playByKeys()
alongAWall()
capeTrails()
