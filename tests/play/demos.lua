-- The demo scenes of the developer overlay: each opens from its list, its buttons switch the camera's modes, the
-- hero and the view move in each, and the hero fights the demo's enemies.
local player = require "player"

local function modeShown(name) return object("GameCamera/" .. name).active end

local function openDemo(name)
  devPress(name)
  waitUntil(function() return scene() == name and find("PlayerManager") and find("PlayerManager").Player end, 5,
    "the scene " .. name)
  wait(1.5)
end

-- Points at the scene, off the overlay's windows, which keep the wheel and the buttons pressed over them.
local function pointAtScene()
  local target = {x = screenSize().x / 2, y = 60}
  if mouseCaptured() then
    local at = devPointer()
    look(target.x - at.x, target.y - at.y)
  else
    mouseTo(target.x, target.y)
  end
  frames(1)
end

local fold = require("overlay").fold

local function held(keyName, seconds)
  key(keyName, true); wait(seconds); key(keyName, false)
end

useDeveloper()
player.skipFirstStart()
frames(3)
assert(devShown("CameraDemo") and devShown("DummyDemo") and devShown("ZombieDemo"), "the list of demo scenes")
-- The scene's tree would stand over the middle of the view.
fold("Scene")

openDemo("CameraDemo")
assert(modeShown("ThirdPerson"), "the scene starts behind the hero")
assert(not devShown("ThirdPerson"), "no mode button while the column is folded")
assert(string.find(table.concat(devTexts(), "\n"), "WASD %- move around the scene"), "the help of the third-person view")
screenshot("demos_camera")

devPress("Game modes")
local view = player.camera()

-- Behind the hero, the keys walk him.
devPress("ThirdPerson")
local start = player.hero().position
held("W", 1)
assert(distance(player.hero().position, start) > 1.5, "the hero walks in the third-person view")

-- From above, the keys move the view over the yard.
devPress("RTS")
wait(1.5)
assert(modeShown("RTS") and not modeShown("ThirdPerson"), "the strategy view")
assertEqual(find("InputManager").InputPreset, "RTS", "the strategy preset")
local before = view.position
held("D", 1)
assert(distance(view.position, before) > 1, "the strategy view moves")
assert(string.find(table.concat(devTexts(), "\n"), "drag the scene"), "the help of the strategy view")
screenshot("demos_camera_rts")

-- From above, a click on the ground sends the hero there and rings the spot; a click beside the last one counts
-- for nothing.
local marker = find("RTSProjector")
local function clickAt(point)
  key("Left Alt", true); frames(2)
  mouseTo(point.x, point.y)
  tap("Mouse2")
  key("Left Alt", false); frames(1)
end
local size = screenSize()
start = player.hero().position
clickAt(vec(size.x * 0.3, size.y * 0.25))
assert(marker.timeout > 0, "the ring pulses")
local goal = marker.position - vec(0, marker.Distance, 0)
assert(distance(goal, start) > 3, "the clicked spot is away from the hero")
wait(0.2)
local pulse = marker.timeout
clickAt(screenPointOf(goal + vec(0.3, 0, 0)))
assert(marker.timeout < pulse, "a click beside the last one makes no new ring")
waitUntil(function() return distance(player.hero().position:flat(), goal:flat()) < 1.5 end, 8, "the hero to reach the spot")
screenshot("demos_camera_rts_walk")

-- Following from above, the wheel zooms.
devPress("RPG")
wait(1.5)
assert(modeShown("RPG"), "the follow view from above")
pointAtScene()
local far = distance(view.position, player.hero().position)
wheel(-5); wait(1)
assert(math.abs(distance(view.position, player.hero().position) - far) > 0.5, "the follow view zooms")
screenshot("demos_camera_rpg")

-- Orbiting, the held right button turns the view round the hero.
devPress("Orbit")
wait(1)
assert(modeShown("Orbit"), "the orbit view")
pointAtScene()
local yaw = view.euler.y
key("Mouse2", true)
for _ = 1, 20 do look(15, 0); frames(1) end
key("Mouse2", false)
assert(math.abs((view.euler.y - yaw + 180) % 360 - 180) > 5, "the orbit view turns")
screenshot("demos_camera_orbit")
-- The wheel brings it nearer.
local orbit = find("OrbitCameraMode")
local near = distance(view.position, orbit.cameraTarget)
wheel(2)
frames(3)
assert(distance(view.position, orbit.cameraTarget) < near - 0.3, "the wheel brings the orbit view nearer")

-- The look-at view turns to the hero from somewhere else.
devPress("LookAt")
wait(1.5)
assert(modeShown("LookAt"), "the look-at view")
local toHero = (player.hero().position + vec(0, 1, 0) - view.position):normalized()
assert(view.forward:dot(toHero) > 0.95, "the look-at view faces the hero")
screenshot("demos_camera_look_at")

-- The effects shake the view.
devPress("Camera effects")
for _, effect in ipairs({"Earthquake", "Yes", "No", "FireKick", "Stomp", "Fall", "Explosion", "Sprint"}) do
  devPress(effect)
  frames(5)
end
screenshot("demos_camera_effects")
devPress("ThirdPerson")
wait(1)

-- The touch layouts from the overlay's list: in each the fingers move the hero or the view.
local function chooseLayout(name)
  devPress("Touch layout")
  devPress(name .. " layout")
  frames(2)
end

local function stroke(from, to, steps)
  touch(0, "down", from.x, from.y)
  frames(2)
  for step = 1, steps do
    touch(0, "move", from.x + (to.x - from.x) * step / steps, from.y + (to.y - from.y) * step / steps)
    frames(1)
  end
  return function() touch(0, "up", to.x, to.y); frames(2) end
end

-- The middle of a control's rectangle: layouts measure from the top left.
local function middleOf(kind)
  local control = find(kind)
  local size = screenSize()
  return vec(size.x * (control.Position.x + control.Size.x / 2), size.y * (1 - control.Position.y - control.Size.y / 2), 0)
end

-- With the third-person layout the stick slides the strategy view, and the right half turns the orbit view.
local function turnsView(what)
  local yaw = view.euler.y
  stroke(vec(760, 300, 0), vec(880, 300, 0), 12)()
  assert(math.abs((view.euler.y - yaw + 180) % 360 - 180) > 2, what)
end
devPress("RTS")
wait(1.5)
chooseLayout("ThirdPerson")
before = view.position
local lift = stroke(vec(450, 250, 0), vec(450, 314, 0), 4)
wait(1)
lift()
assert(distance(view.position, before) > 0.5, "the third-person layout's stick slides the strategy view")
devPress("Orbit")
wait(1)
turnsView("the third-person layout's right half turns the orbit view")
screenshot("demos_touch_third_person")

devPress("RTS")
wait(1.5)
chooseLayout("RTS")
local pan = middleOf("Pan")
before = view.position
stroke(pan, pan + vec(60, 40, 0), 12)()
wait(0.5)
assert(distance(view.position, before) > 0.5, "the pan area drags the strategy view")
screenshot("demos_touch_rts")

devPress("RPG")
wait(1.5)
chooseLayout("RPG")
far = distance(view.position, player.hero().position)
local zoom = middleOf("Zoom")
touch(0, "down", zoom.x - 10, zoom.y)
touch(1, "down", zoom.x + 10, zoom.y)
frames(2)
for step = 1, 20 do
  touch(0, "move", zoom.x - 10 - 3 * step, zoom.y)
  touch(1, "move", zoom.x + 10 + 3 * step, zoom.y)
  frames(1)
end
touch(0, "up", zoom.x - 70, zoom.y)
touch(1, "up", zoom.x + 70, zoom.y)
wait(1)
assert(math.abs(distance(view.position, player.hero().position) - far) > 0.3, "two fingers zoom the follow view")
screenshot("demos_touch_rpg")

devPress("Orbit")
wait(1)
chooseLayout("Orbit")
turnsView("a finger turns the orbit view")
screenshot("demos_touch_orbit")

chooseLayout("Empty")
assert(not find("InputManager").MobileInput, "the keys again")
devPress("ThirdPerson")
wait(1)

-- The walking marker: behind it the stick walks it, from above it goes where the right button points, and the
-- debug camera flies by the keys.
devPress("DummyDemo")
waitUntil(function() return scene() == "DummyDemo" end, 5, "the scene DummyDemo")
wait(1)
local dummy = object("/Dummy")
view = player.camera()
devPress("Camera modes")
devPress("ThirdPerson")
wait(1)
start = dummy.position
held("W", 1)
assert(distance(dummy.position, start) > 2, "the marker walks behind the view")
screenshot("demos_dummy")

for _, mode in ipairs({"RTS", "RPG"}) do
  devPress(mode)
  wait(1.5)
  assert(modeShown(mode), "the view " .. mode)
  start = dummy.position
  local size = screenSize()
  mouseTo(size.x * 0.35, size.y * 0.2)
  tap("Mouse2")
  wait(3)
  assert(distance(dummy.position, start) > 2, "the marker walks to the point in the view " .. mode)
end
screenshot("demos_dummy_rpg")

devPress("Debug")
wait(1)
assert(modeShown("Debug"), "the debug view")
before = view.position
held("W", 1)
assert(distance(view.position, before) > 2, "the debug view flies")

-- The first-person layout: the right half turns the view.
devPress("FPS")
wait(1)
assert(modeShown("FPS"), "the first-person view")
chooseLayout("FPS")
turnsView("the first-person layout turns the view")
screenshot("demos_touch_fps")
chooseLayout("Empty")

-- The dead view circles the marker by itself.
devPress("Dead")
wait(1)
assert(modeShown("Dead"), "the dead view")
before = view.position
wait(1)
assert(distance(view.position, before) > 0.2, "the dead view circles")

for _, mode in ipairs({"Orbit", "LookAt"}) do
  devPress(mode)
  wait(1)
  assert(modeShown(mode), "the view " .. mode)
  if mode == "Orbit" then
    -- A double click of the middle button moves the orbit's pivot to the ground under the pointer.
    local orbit = find("OrbitCameraMode")
    local pivot = orbit.cameraTarget
    pointAtScene()
    for _ = 1, 2 do
      key("Mouse3", true); frames(1)
      key("Mouse3", false); frames(1)
    end
    wait(1)
    assert(distance(orbit.cameraTarget, pivot) > 1, "the double click moves the orbit's pivot")
  end
end

-- Taken away, the marker leaves the camera without a mode; put back, it stands where it was, followed from behind.
local respawner = find("SpawnDespawn")
local place = dummy.position
respawner:Despawn()
frames(2)
assert(not dummy.exists, "the marker is gone")
for _, mode in ipairs({"ThirdPerson", "LookAt", "Orbit"}) do assert(not modeShown(mode), "no view " .. mode) end
respawner:Spawn()
frames(1)
assertNear(find("DummyPlayer").position, place, 0.01, "the new marker's place")
wait(1.5)
assert(modeShown("ThirdPerson"), "the camera begins again behind the marker")
screenshot("demos_dummy_look_at")

-- Several heroes: the chosen one walks by the keys while the others stand as remote ones.
devPress("MultiplayerDemo")
waitUntil(function() return scene() == "MultiplayerDemo" and find("PlayerManager") and find("PlayerManager").Player end,
  5, "the scene MultiplayerDemo")
wait(1.5)
view = player.camera()
local demo = find("MultiplayerDemo")
assertEqual(#demo.players, 3, "the players")
local first, second = demo.players[1], demo.players[2]
assert(not first.Remote and second.Remote, "the first player is the user's")
devPress("Switch players")
devPress("Select Player 2")
wait(0.5)
assert(first.Remote and not second.Remote, "the second player is the user's")
local firstAt, secondAt = first.position, second.position
held("W", 1)
assert(distance(second.position, secondAt) > 1.5, "the chosen hero walks")
assert(distance(first.position, firstAt) < 0.3, "the other stands")
screenshot("demos_multiplayer")

-- A remote hero is steered by nobody: it stands as it was, so it is left to come to rest first.
wait(1.5)
devPress("Select None")
assertEqual(demo.currentPlayer, second, "the current player stays")
assert(second.Remote, "the current player is remote too")
wait(1)
secondAt = second.position
held("W", 1)
assert(distance(second.position, secondAt) < 0.3, "with none chosen nobody walks")
devPress("Select Player 1")
assert(second.Remote and not first.Remote, "the previous player is remote again")

-- Behind the eyes, the keys walk the hero.
devPress("Camera modes")
devPress("FPS")
wait(1)
assert(modeShown("FPS"), "the first-person view")
firstAt = first.position
held("W", 1)
assert(distance(first.position, firstAt) > 1.5, "the hero walks in the first-person view")
screenshot("demos_multiplayer_fps")
devPress("ThirdPerson")
wait(1)

-- The zombies walk up to the hero and strike him, and fall to his fists, as the worm does; the counter counts them.
openDemo("ZombieDemo")
assert(find("PostEffectDrawingCrosshatch").Enabled, "the zombies' scene is not drawn in pen strokes")
local hero = player.hero()
local zombie = object("Enemies/Zombie"):get("Zombie")
local worm = object("Enemies/Worm"):get("CaveWorm")
local health = hero.Health.Current
local zombieStart = zombie.position
waitUntil(function() return distance(zombie.position, hero.position) < 2 end, 20, "the zombie to come up")
assert(distance(zombie.position, zombieStart) > 3, "the zombie walked")
waitUntil(function() return hero.Health.Current < health end, 3, "the zombie's blow")
screenshot("demos_zombie_strikes")

-- A finger holds the fire button, as on a phone, while the mouse turns the view to the enemy.
hero.Immortal = true
local function fight(enemy, what)
  local button = screenPoint("OnGroundControls/Fire")
  touch(1, "down", button.x, button.y)
  waitUntil(function()
    player.lookAlong(enemy.position - hero.position)
    return enemy.Dead
  end, 15, what)
  touch(1, "up", button.x, button.y)
  frames(2)
end
fight(zombie, "the zombie to fall")
assert(zombie.Aggresive, "a hit zombie is angry")
-- The counter shows the worms, then the zombies.
local function counted(worms, zombies)
  for _, text in ipairs(texts()) do
    if text:match("^" .. worms .. "\n\n" .. zombies .. "$") then return true end
  end
end
waitUntil(function() return counted("%d", 1) end, 2, "one zombie on the counter")
screenshot("demos_zombie_down")

-- The worm is quicker, and may have come into the swings already.
waitUntil(function() return worm.Dead or distance(worm.position, hero.position) < 2.5 end, 20, "the worm to come up")
fight(worm, "the worm to fall")
waitUntil(function() return counted(1, 1) end, 2, "the worm on the counter")
screenshot("demos_worm_down")


-- From above, a click on a zombie sends the hero to fight it.
devPress("Game modes")
devPress("RTS")
wait(1.5)
local second = object("Enemies/Zombie2"):get("Zombie")
waitUntil(function() return distance(second.position, hero.position) < 6 end, 40, "the second zombie to come up")
clickAt(screenPointOf(second.position + vec(0, 1, 0)))
assertEqual(find("AIController").enemyTarget, second, "the clicked zombie")
waitUntil(function() return second.Dead end, 15, "the clicked zombie to fall")
screenshot("demos_zombie_clicked")
devPress("ThirdPerson")

-- The spawner's hell makes ten of each, once.
local spawner = find("ZombieSpawner")
local count = #findAll("EnemyAI")
spawner:SpawnHellOnce()
frames(2)
assertEqual(#findAll("EnemyAI"), count + 20, "enemies after the hell")
spawner:SpawnHellOnce()
frames(2)
assertEqual(#findAll("EnemyAI"), count + 20, "enemies after a second call")
wait(2)
screenshot("demos_hell")
