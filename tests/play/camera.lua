-- The camera behind the hero: the mouse, walls, see-through things and the pause.
local player = require "player"
player.startGame()
local view = player.camera()
wait(1.2)

local function turned(before) return (view.euler.y - before + 180) % 360 - 180 end

-- The captured mouse turns the view, and the free one does not.
assert(mouseCaptured())
local yaw = view.euler.y
look(200, 100); frames(3)
assertNear(turned(yaw), 45, 2, "the turn to the right")
assert(view.forward.y > 0.1, "the view tilts up")

key("Left Alt", true); frames(2)
yaw = view.euler.y
look(200, 0); frames(3)
assert(not mouseCaptured())
assertNear(turned(yaw), 0, 0.01, "the turn with a free mouse")
key("Left Alt", false)

-- Looking all the way up or down keeps the camera out of the hero's body, which stands 2.2 m tall.
local function metresFromBody()
  local feet = player.hero().position
  local height = math.max(0, math.min(view.position.y - feet.y, 2.2))
  return distance(view.position, feet + vec(0, height, 0))
end
for _, up in ipairs({800, -800}) do
  for _ = 1, 10 do look(0, up); frames(1) end
  assert(metresFromBody() > 1, ("the camera is %.2f m from the hero's body"):format(metresFromBody()))
end
player.aimAt(player.hero().position + vec(0, -3, 30))

-- Backing into a wall, and looking round there, never puts the camera inside it.
local wallZ = player.hero().position.z - 7
local wall = build([[{"layer": "SimpleStaticObject", "scale": [30, 12, 1], "BoxCollider": {}, "MeshView": {"Mesh": "shapes#Cube"}}]])
wall.position = vec(0, 6, wallZ - 0.5)
local function staysOutside(frameCount, pixels)
  for _ = 1, frameCount do
    look(pixels, 0); frames(1)
    assert(view.position.z > wallZ + 0.1, "the camera is in the wall")
  end
end
key("S", true); staysOutside(180, 0); key("S", false)
assert(player.hero().position.z < wallZ + 1, "the hero reached the wall")
screenshot("camera_wall")
staysOutside(140, 12)
staysOutside(30, -170)
wall:destroy()

-- A palm's trunk right behind the hero never hides him: the camera comes in before it, whichever way he faces.
local trunk = build([[{"layer": "SimpleStaticObject", "scale": [0.4, 6, 0.4], "BoxCollider": {}, "MeshView": {"Mesh": "shapes#Cube"}}]])
local start = player.marker("Start")
for yaw = 0, 330, 30 do
  trunk.position = start - vec(math.sin(math.rad(yaw)), 0, math.cos(math.rad(yaw))) * 1.5 + vec(0, 3, 0)
  player.placeAt(start, yaw)
  wait(1)
  local chest = player.hero().position + vec(0, 1.3, 0)
  local hit = firstHitOnLine(view.position, chest)
  assert(not (hit and hit.collider.host.fullPath == trunk.fullPath), ("the trunk hides the hero facing %d°"):format(yaw))
  -- Past his shoulder, not down on his head.
  local onScreen = screenPointOf(chest)
  assert(onScreen and onScreen.y > 0, ("the hero's chest is off the screen facing %d°"):format(yaw))
  local inTrunk = view.position - trunk.position
  assert(math.max(math.abs(inTrunk.x), math.abs(inTrunk.z)) > 0.2, "the camera is in the trunk")
  assert(metresFromBody() > 1, ("the camera is %.2f m from the hero's body"):format(metresFromBody()))
  if yaw == 30 then screenshot("camera_trunk") end
end
trunk:destroy()

-- A sign between camera and hero fades instead of pushing the camera in, and comes back.
player.placeAt(player.marker("Start"), 0)
wait(1.5)
local place = view.position
local sign = spawn("city/props/road_sign", place:flat() + view.forward:flat() * 2, vec(0, 0, 0))
wait(0.6)
local fading = find("TransparencyManager")
assertNear(fading:GetAlpha(sign), 0.5, 0.02, "the sign's alpha")
assertNear(view.position, place, 0.05, "the camera")
screenshot("camera_see_through")
look(300, 0)
waitUntil(function() return fading:GetAlpha(sign) == 1 end, 3, "the sign to come back")

-- On top of the spire the camera stands back to take in the view, and comes in again once the hero has left.
local config = find("ThirdPersonConfig")
local usual = config:GetFloat("Distance")
local function distanceNear(metres) return function() return math.abs(config:GetFloat("Distance") - metres) < 0.01 end end
player.placeAt(player.marker("Roofs/Spire"), 0)
waitUntil(distanceNear(11), 3, "the lookout's distance")
assert(distance(view.position, player.hero().position) > usual + 2, "the camera stands back")
screenshot("camera_lookout")
player.placeAt(player.marker("Start"), 0)
waitUntil(distanceNear(usual), 3, "the usual distance")

-- Nothing moves in a pause, not even in the middle of a shake.
find("Stomp"):Play()
tap("Escape")
assertEqual(timeScale(), 0, "the time scale")
assert(not mouseCaptured())
local forward
place, forward = view.position, view.forward
key("W", true); look(100, 50); wait(0.5); key("W", false)
assertEqual(view.position, place, "the camera's place")
assertEqual(view.forward, forward, "the camera's direction")
tap("Escape")
waitUntil(mouseCaptured, 1, "the mouse to steer again")

-- The big heroes stand back, with a camera of their own.
local director = find("CameraManager")
for _, big in ipairs({"bastion", "skylark"}) do
  player.switchTo(big)
  wait(1.5)
  assertEqual(director.currMode.className, "ThirdPersonCameraModeBIG", big .. "'s camera")
  assertEqual(director.currMode.host:get("Config"):GetCurrentMode(), "TransformerBig", big .. "'s set")
  assert(distance(view.position, player.hero().position) > 7, big .. " is seen from farther back")
end
