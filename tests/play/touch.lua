-- The touch controls over a demo scene: a layout from the overlay's list, fingers on its stick and in its areas, and
-- the developers' presets reading them.
local player = require "player"

local has = require("overlay").has

local function chooseLayout(name, shot)
  devPress("Touch layout")
  if shot then frames(1); screenshot(shot) end
  devPress(name .. " layout")
  frames(2)
end

local function drag(id, from, to, steps)
  for step = 1, steps do
    touch(id, "move", from.x + (to.x - from.x) * step / steps, from.y + (to.y - from.y) * step / steps)
    frames(1)
  end
end

-- The middle of a control's rectangle in playtest pixels: layouts measure from the top left.
local function middleOf(control)
  local size = screenSize()
  return {x = (control.Position.x + control.Size.x / 2) * size.x, y = size.y - (control.Position.y + control.Size.y / 2) * size.y}
end

-- Two fingers land 20 pixels apart in the middle of a control, and spread or turn about their middle.
local function twoFingers(middle, move)
  touch(0, "down", middle.x - 10, middle.y)
  touch(1, "down", middle.x + 10, middle.y)
  frames(2)
  local last
  for step = 1, 20 do
    local offset = move(step)
    touch(0, "move", middle.x - offset.x, middle.y - offset.y)
    touch(1, "move", middle.x + offset.x, middle.y + offset.y)
    frames(1)
    last = offset
  end
  touch(0, "up", middle.x - last.x, middle.y - last.y)
  touch(1, "up", middle.x + last.x, middle.y + last.y)
  wait(1)
end

local function spreading(step) return {x = 10 + 4 * step, y = 0} end
local function turning(step)
  local angle = math.rad(4 * step)
  return {x = 40 * math.cos(angle), y = 40 * math.sin(angle)}
end

local function control(kind)
  for _, found in ipairs(findAll(kind)) do return found end
end

useDeveloper()
player.skipFirstStart()
frames(3)
devPress("CameraDemo")
waitUntil(function() return scene() == "CameraDemo" and find("PlayerManager") and find("PlayerManager").Player end, 5,
  "the demo scene")
wait(1.5)
local hub = find("InputManager")
local view = player.camera()
assert(not hub.MobileInput, "keys and mouse until a layout is chosen")

-- The strategy view: the stick moves the view, and two fingers zoom and turn it.
devPress("Game modes")
devPress("RTS")
wait(1.5)
chooseLayout("RTS", "touch_layouts")
assert(hub.MobileInput, "a layout turns the presets to the fingers")
local texts = devTexts()
assert(has(texts, "Pan area") and has(texts, "Zoom area") and has(texts, "Rotate area"), "the gesture areas are drawn")

local before = view.position
touch(0, "down", 450, 250)
frames(2)
drag(0, {x = 450, y = 250}, {x = 514, y = 250}, 4)
assertNear(control("Stick").GetInputAxis.x, 1, 0.001, "the stick is full at 64 pixels")
screenshot("touch_rts")
wait(1)
touch(0, "up", 514, 250)
frames(2)
assert(distance(view.position, before) > 1, "the stick moves the strategy view")

local height = view.position.y
twoFingers(middleOf(control("Zoom")), spreading)
assert(math.abs(view.position.y - height) > 0.3, "spreading two fingers zooms the strategy view")
local yaw = view.euler.y
twoFingers(middleOf(control("Rotate")), turning)
assert(math.abs((view.euler.y - yaw + 180) % 360 - 180) > 2, "turning two fingers turns the strategy view")

-- Following from above, two fingers zoom the view.
devPress("RPG")
wait(1.5)
chooseLayout("RPG")
local far = distance(view.position, player.hero().position)
twoFingers(middleOf(control("Zoom")), spreading)
assert(math.abs(distance(view.position, player.hero().position) - far) > 0.3, "a pinch zooms the follow view")

-- Orbiting, one finger in the pan area drags the view.
devPress("Orbit")
wait(1)
chooseLayout("Orbit")
local pan = middleOf(control("Pan"))
before = view.position
touch(0, "down", pan.x, pan.y)
frames(2)
drag(0, pan, {x = pan.x + 150, y = pan.y + 60}, 15)
screenshot("touch_orbit")
touch(0, "up", pan.x + 150, pan.y + 60)
frames(2)
assert(distance(view.position, before) > 0.3, "a finger in the pan area drags the orbit view")

-- The first-person layout's buttons: the walk button is a toggle that stays on after the finger lifts.
devPress("ThirdPerson")
wait(1)
chooseLayout("FPS")
assertEqual(#findAll("Button"), 6, "the first-person buttons")
local walk
for _, button in ipairs(findAll("Button")) do
  if button.InputKey0 == "Walk" then walk = button end
end
local spot = middleOf(walk)
touch(0, "down", spot.x, spot.y)
frames(2)
touch(0, "up", spot.x, spot.y)
frames(2)
assert(walk.IsPressed, "the walk toggle stays on")
touch(0, "down", 450, 250)
frames(2)
drag(0, {x = 450, y = 250}, {x = 490, y = 300}, 4)
screenshot("touch_fps")
touch(0, "up", 490, 300)
frames(2)

-- The empty layout takes every control away and gives the presets back to the keys.
chooseLayout("Empty")
assertEqual(#findAll("BaseControl"), 0, "no controls")
assert(not hub.MobileInput, "the keys again")
