-- The scene builders' tools in a developer run, pressed in the inspector: taking back road nodes, copying a pose,
-- filling holders with a template, and the colliders' pictures.
local player = require "player"

useDeveloper()
player.startGame()
frames(3)
devPress("scene_tools")
local tools = object("SceneTools(Clone)")
assert(tools, "the tools are in the scene")

-- Each component is opened for its buttons and folded again, so that the next one's stand in the window.
local function using(component, work)
  devPress(component)
  work(tools:get(component))
  devPress(component)
end

using("TrafficPointClick", function(roads)
  devPress("DeleteLastPoint")
  assert(not tools:child("VehicleNodes/N3"), "the last node is taken back")
  assertEqual(roads.CarsNode.name, "N2", "the net's last node")
  assertEqual(#roads.tmpArray, 2, "nodes laid")
  devPress("ClearLastPoint")
  assertEqual(#tools:child("VehicleNodes/N2"):get("Node").NodeLinks, 0, "the last node's links")
  assertEqual(#tools:child("VehicleNodes/N1"):get("Node").NodeLinks, 1, "the links of the one before")
end)

using("TransformTweaker", function()
  devPress("tweak")
  local model, copy = tools:child("Model"), tools:child("Copy")
  assertNear(distance(copy.position, model.position), 0, 1e-3, "the copied position")
  assertNear(copy.euler.y, 30, 1e-2, "the copied rotation")
  assertNear(distance(copy:child("Arm").position, model:child("Arm").position), 0, 1e-3, "the child copied by name")
end)

using("PrefabsSetuper", function(setuper)
  devPress("SetUp")
  assertEqual(#setuper.lastCreated, 2, "copies made")
  local right = tools:child("Holders/Right")
  assertEqual(right.childObjects[1].name, "bin(Clone)", "the holder's copy")
  assertNear(distance(right.childObjects[1].position, right.position), 0, 1e-3, "at the holder")
  -- The inspector's window folded, to see the bins and the colliders' pictures behind it.
  local window = devWindowArea("Inspector")
  touch(1, "down", window.x + 11, window.y + window.height - 9)
  frames(2)
  touch(1, "up", window.x + 11, window.y + window.height - 9)
  frames(2)
  screenshot("scene_tools")
  touch(1, "down", window.x + 11, window.y + window.height - 9)
  frames(2)
  touch(1, "up", window.x + 11, window.y + window.height - 9)
  frames(2)
  devPress("Clear")
  assertEqual(#right.childObjects, 0, "the copies are taken away")
end)

-- A new shop dummy, made of the player's model and animated as the shop's own dummy is.
using("ReplaceDummyTools", function(dummies)
  local shopDummy = object("Dummies/boltwalker")
  dummies.player = player.hero().host
  dummies.currentDummy = shopDummy
  devPress("CreateDummy")
  local made = object("PreviewDummy")
  assert(made, "the new dummy")
  assertEqual(made:get("Animator").Graph, shopDummy:get("Animator").Graph, "the shop dummy's animation")
  assertEqual(made.childObjects[1].name, player.hero().host:get("Human").rootModel.name .. "(Clone)", "the model's copy")
  assert(made:get("PrevewAnimationController") and made:get("PreviewStuffHelper"), "the preview's parts")
end)

-- The mini-map's picture taken anew from above, at a size of its own. (The playtest draws once it has taken a
-- screenshot, as it has by now.)
local map = find("MiniMap")
local before = map.MapTexture
local snapshots = statics("SnapShotForMiniMap")
snapshots:CreateNewMinimapSnapshot(256, 256)
assert(map.MapTexture and map.MapTexture ~= before, "the mini-map shows the new picture")
assert(not object("SnapshotCamera(Clone)"), "the camera is gone")
frames(2)
screenshot("scene_tools_map")
