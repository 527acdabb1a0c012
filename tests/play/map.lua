-- The mini-map follows the hero on foot and in a car; while driving, the GPS draws its routes along the roads to the
-- quest and to the mark that the player holds down on the full map, which zooms and scrolls.
local player = require "player"
local quests = require "quests"

player.startGame()
find("TrafficManager").MaxCountVehicles = 0
local map, gps = find("MiniMap"), find("GPSManager")
local rig, camera = map.host, map.MiniMapCamera

-- The road map's points, to tell whether a line keeps to the roads.
local roads = find("TrafficManager").m_RoadMapCars.m_Details
local function roadPointAt(position)
  for index = 1, #roads do
    if distance(roads[index].Point, position) < 0.01 then return index end
  end
end
local function linked(a, b)
  for _, link in pairs(roads[a].links) do if link.index + 1 == b then return true end end
  for _, link in pairs(roads[b].links) do if link.index + 1 == a then return true end end
  return false
end
-- Inner positions are road points, each linked to the next; the ends lie on the road beside target and driver.
local function assertFollowsRoads(line, target, what)
  local positions = waitUntil(function() return line.PathArray end, 3, what .. ": a route")
  assert(#positions >= 4, what .. ": a route of several points")
  local previous
  for slot = 2, #positions - 1 do
    local here = roadPointAt(positions[slot])
    if here then
      assert(previous == nil or previous == here or linked(previous, here), what .. ": a jump off the roads at " .. slot)
      previous = here
    else
      assert(slot == 2 or slot == #positions - 1, what .. ": slot " .. slot .. " is no road point")
    end
  end
  assert(distance(positions[1]:flat(), target:flat()) < 40, what .. ": the line ends beside the target")
  assert(distance(positions[#positions]:flat(), player.vehicle().position:flat()) < 40, what .. ": the line starts at the car")
  return positions
end

-- A quest chosen but not yet begun: the robot in his car form is shown the way to its start point, and on foot no
-- longer.
quests.choose("Special delivery")
local start = find("QwestStart").position
local square = player.hero().position
player.placeAt(vec(50.25, 0.12, -200), 0)
tap("T")
waitUntil(function() return player.vehicle() and not player.hero():get("Transformer").transformating end, 6, "the car form")
waitUntil(function() return object("GPS/QuestRoute").active end, 2, "the route to the start point in the car form")
assertFollowsRoads(gps.qwestLine, start, "the route to the start point")
screenshot("map-car-form-start-route")
tap("T")
waitUntil(function() return not player.vehicle() end, 6, "the robot again")
waitUntil(function() return not object("GPS/QuestRoute").active end, 1, "no route on foot")
player.placeAt(square, 0)
player.switchToPlainHero()

-- On foot the rig stands over the hero and the mini-map shows no route.
player.walkTo(player.hero().position + vec(0, 0, 6))
wait(0.3)
assertNear(distance(rig.position:flat(), player.hero().position:flat()), 0, 0.01, "the rig over the hero")
assertEqual(camera.OrthographicSize, 120, "the mini-map's size")
assert(not object("GPS/QuestRoute").active, "no route on foot")
-- The map camera draws as many pixels as the round face shows; the full map and the station map get its own 512.
local picture = camera.Target
local function assertSmallPicture(what)
  local face = areaSize("UI/Canvas/Game/MiniMap/Face")
  assertEqual(picture.Width, math.ceil(math.max(face.x, face.y)), what .. ": the picture at the face's size")
  assert(picture.Width < 512, what .. ": a small picture")
end
local function assertWholePicture(what) assertEqual(picture.Width, 512, what .. ": the whole picture") end
assertSmallPicture("on foot")
screenshot("map-walking")

-- The chosen quest sends the hero to a car and then across town: its route appears once the hero drives.
wait(0.5)
assert(object("MapMarks/QuestStarts/Mark1").active, "the quest's start point is on the map")
local distanceText = waitUntil(function()
  for _, text in ipairs(texts()) do if text:match("^%d+ M$") then return text end end
end, 1, "the distance over the start point")
print("over the start point: " .. distanceText)
-- Its icon keeps pulsing between its two colours, long after the start.
local view, low, high = object("UI/Canvas/Game/WorldMarks/Static"):get("UIMarkView"), 1, 0
assert(now() > 5, "well after the start")
for _ = 1, 12 do
  low, high = math.min(low, view.IconColor.g), math.max(high, view.IconColor.g)
  wait(0.1)
end
assert(high - low > 0.1, ("the mark pulses: green from %.2f to %.2f"):format(low, high))
-- Turned away from it, straight or aslant, the mark waits on the border of the inner view, clear of the thumbs'
-- controls.
local away = (player.hero().position - start):flat()
for _, turn in ipairs({0, 50, -50}) do
  local c, s = math.cos(math.rad(turn)), math.sin(math.rad(turn))
  player.lookAlong(vec(away.x * c - away.z * s, 0, away.x * s + away.z * c))
  wait(0.3)
  local markAt = screenPoint("UI/Canvas/Game/WorldMarks/Static")
  for control, clearance in pairs({Move = 110, Fire = 80}) do
    local at = screenPoint("UI/Canvas/Game/Controls/Character/OnGroundControls/" .. control)
    assert(distance(vec(markAt.x, markAt.y, 0), vec(at.x, at.y, 0)) > clearance,
      ("the mark behind the hero, turned by %d, at (%.0f, %.0f) lies clear of %s"):format(turn, markAt.x, markAt.y, control))
  end
end
screenshot("map-mark-behind")
quests.walkIn()
local car = quests.takeTheDeliveryTaxi()
waitUntil(function() return map.Target == car.host end, 1, "the mini-map to follow the car")
waitUntil(function() return object("GPS/QuestRoute").active end, 2, "the quest route while driving")
local questRoute = assertFollowsRoads(gps.qwestLine, quests.target(), "the quest route")
print(("quest route: %d positions"):format(#questRoute))
player.driveTo(player.vehicle().position + player.vehicle().forward * 25, 5, 10)
key("S", true)
waitUntil(function() return car:get("Body").Speed < 1 end, 3, "the car to stop")
key("S", false)

-- The full map: M opens it on the map camera.
tap("M")
waitUntil(function() return map.IsFullScreen end, 1, "the full map")
assertEqual(camera.OrthographicSize, 550, "the full map's size")
assertWholePicture("the full map")
wait(0.3)
-- The quest's target is ringed, in the colour of its icon.
local targetIcon = object("MapMarks/QuestTarget"):get("MarkForMiniMap").drawedIconSprite
local ring = find("CircleHighlight")
assert(ring and distance(ring.host.position, targetIcon.host.position) < 0.01, "a ring round the quest's target")
local ringColor, iconColor = ring.m_Renderer.Color, targetIcon.Color
assert(ringColor.g == iconColor.g and ringColor.b == iconColor.b, "the ring in the icon's colour")
screenshot("map-full")

-- In a window of any shape a pixel of the square map is as many metres across as up, so that a press lands where it
-- points.
local pad = find("TouchPadForUserMark")
for _, window in ipairs({{1600, 720}, {1280, 800}, {1280, 720}}) do
  resize(window[1], window[2])
  frames(2)
  local middle = screenPoint("PausePanel/Map/Body/Island")
  local across = pad:PositionAddiction(vec(middle.x + 100, middle.y)).x
  local up = pad:PositionAddiction(vec(middle.x, middle.y + 100)).z
  assertNear(across / up, 1, 0.01, ("metres across over metres up at %dx%d (%.1f, %.1f)"):format(window[1], window[2], across, up))
end

-- The wheel zooms out and in, within the limits.
local size = camera.OrthographicSize
local island = screenPoint("PausePanel/Map/Body/Island")
mouseTo(island.x, island.y)
wheel(-2)
frames(2)
assert(camera.OrthographicSize > size, "turning the wheel back zooms out")
for _ = 1, 20 do wheel(-3) frames(1) end
assertEqual(camera.OrthographicSize, 1500, "the widest view: half the world and the border")
screenshot("map-zoomed-out")
-- Two fingers that spread apart zoom in, and two that close zoom out again, as on a phone.
local function pinch(from, to)
  touch(1, "down", island.x - from, island.y)
  touch(2, "down", island.x + from, island.y)
  frames(1)
  for step = 1, 5 do
    local apart = from + (to - from) * step / 5
    touch(1, "move", island.x - apart, island.y)
    touch(2, "move", island.x + apart, island.y)
    frames(1)
  end
  touch(1, "up", island.x - to, island.y)
  touch(2, "up", island.x + to, island.y)
  frames(1)
end
pinch(20, 70)
local pinched = camera.OrthographicSize
assert(pinched < 1100, ("spreading the fingers by 100 pixels zooms in by a thousand metres: %.0f"):format(pinched))
pinch(70, 50)
assert(camera.OrthographicSize > pinched, "closing them zooms out")
for _ = 1, 30 do wheel(3) frames(1) end
assertEqual(camera.OrthographicSize, map.MinOrthographicSize, "the closest view")

-- A drag scrolls the map the way the hand goes.
local before = rig.position
mouseTo(island.x, island.y)
key("Mouse1", true)
for step = 1, 10 do mouseTo(island.x + step * 12, island.y + step * 8) frames(1) end
key("Mouse1", false)
frames(2)
local moved = rig.position - before
assert(moved.x < -20 and moved.z < -10, ("dragging right and up moves the view west and south: %.1f, %.1f"):format(moved.x, moved.z))
screenshot("map-zoomed-in")

-- Opened again, the map frames the whole island at its first size, whatever was scrolled before, and the player's
-- mark stands over the car.
tap("Escape")
waitUntil(function() return not map.IsFullScreen end, 1, "the mini-map again")
assertEqual(camera.OrthographicSize, 120, "the mini-map's size")
frames(1)
assertSmallPicture("the map closed")
tap("M")
waitUntil(function() return map.IsFullScreen end, 1, "the full map")
assertEqual(camera.OrthographicSize, 550, "the full map's size")
assertNear(distance(rig.position:flat(), object("MapWorld").position:flat()), 0, 0.01, "the full map opens over the island's middle")
assert(distance(car.position:flat(), object("MapWorld").position:flat()) > 150, "the car far from the island's middle")
assertNear(distance(object("MapMarks/PlayerMark").position:flat(), car.position:flat()), 0, 0.5, "the player's mark over the car")

-- A long press sets the user's mark on the nearest road or pavement, and the GPS routes to it.
local function longPress(point)
  mouseTo(point.x, point.y)
  key("Mouse1", true)
  wait(1.2)
  key("Mouse1", false)
  frames(2)
end
local press = {x = island.x + 120, y = island.y + 160}
longPress(press)
local mark = object("MapMarks/UserMark")
assert(mark.active, "a long press sets the mark")
local snapped = map:FindClosestTrafficPoint(mark.position)
assertNear(distance(snapped:flat(), mark.position:flat()), 0, 0.01, "the mark lies on a road or pavement point")
assert(distance(mark.position:flat(), car.position:flat()) > 150, "the mark lies across town")
assert(object("GPS/UserRoute").active, "the route to the mark is shown while driving")
local userRoute = assertFollowsRoads(gps.userMarkLine, mark.position, "the route to the mark")
print(("route to the mark: %d positions"):format(#userRoute))
wait(0.2)
screenshot("map-user-mark")

-- A long press near the mark takes it and its route away; another puts it back.
longPress({x = press.x + 4, y = press.y + 3})
assert(not mark.active, "a second long press near the mark clears it")
assert(not gps.userMarkLine.Enabled and not object("GPS/UserRoute").active, "its route goes with it")
longPress(press)
assert(mark.active and gps.userMarkLine.Enabled, "the mark again")

-- Leaving the map gives the camera back to the mini-map, over the car.
tap("Escape")
waitUntil(function() return not map.IsFullScreen end, 1, "the mini-map again")
assertEqual(camera.OrthographicSize, 120, "the mini-map's size")
wait(0.5)
assertNear(distance(rig.position:flat(), car.position:flat()), 0, 0.5, "the rig over the car")

-- Driving on, the routes are worked out again from where the car has got to.
local function startOf(line) return line.PathArray[#line.PathArray] end
local firstStart = startOf(gps.userMarkLine)
player.driveTo(car.position + car.forward * 30, 5, 10)
waitUntil(function() return distance(startOf(gps.userMarkLine), firstStart) > 5 end, 2, "the route to follow the car")
assertFollowsRoads(gps.userMarkLine, mark.position, "the route to the mark, later")
assertFollowsRoads(gps.qwestLine, quests.target(), "the quest route, later")
screenshot("map-driving")

-- Out of the car, the routes go.
player.getOut()
waitUntil(function() return not object("GPS/QuestRoute").active end, 1, "no route on foot")
waitUntil(function() return map.Target == player.hero().host end, 1, "the mini-map to follow the hero")

-- The metro carries the hero between stations: down the stairs of one, a choice on the station map, up at another.
local metro = find("MetroManager")
local function station(name) return object("City/Markers/Metro/" .. name) end
local function mark(name) return station(name):child("MapMark"):get("MetroMarkForMiniMap") end
local central, park = station("Central"), station("Park")
assertEqual(#metro.Metros, 3, "three stations")

-- One wanted star is forgotten on the way down.
local factions = find("FactionsManager")
player.placeAt(central.position - central.forward * 9, central.euler.y)
wait(0.3)
screenshot("metro-station-central")
-- The sign over the stairs steps through its frames.
local sheet = central:child("WayDown"):get("sprite_sheet")
local frame = sheet._lastIndex
wait(0.2)
assert(sheet._lastIndex ~= frame, "the way-down sign stands still")
-- Straight down the stairs, until the station takes over.
key("W", true)
waitUntil(function() return metro.InMetro end, 8, "the hero to go in on the stairs")
key("W", false)
assert(player.hero().position.y < central.position.y - 2, "in only below the street")
-- A fresh crime, so that the police do not cool down by themselves meanwhile.
factions:CommitedACrime()
factions:ChangePlayerRelations("Police", -3 - factions:GetPlayerRelationsValue("Police"))
wait(0.6)
screenshot("metro-entering")
waitUntil(function() return object("UI/Canvas/Metro").active end, 5, "the station map")
assertNear(factions:GetPlayerRelationsValue("Police"), 1, 0.01, "one star forgotten")
assert(map.IsFullScreen, "the map at its full size")
assertWholePicture("the station map")
assertEqual(metro.CurrentMetro, central:get("Metro"), "the station entered")
wait(0.3)
screenshot("metro-panel")

-- Choosing one station and then another makes only the last one pulse; a second tap on it rides there.
mark("Harbour"):MarckOnClick()
assertEqual(metro.TerminusMetro, station("Harbour"):get("Metro"), "the first choice")
wait(0.4)
mark("Park"):MarckOnClick()
wait(0.4)
assertEqual(mark("Harbour").IconScale, 16, "the first choice stops pulsing")
assert(mark("Park").IconScale > 16, "the new choice pulses")
screenshot("metro-panel-chosen")
mark("Park"):MarckOnClick()
waitUntil(function() return not object("UI/Canvas/Metro").active end, 1, "the station map to close")
waitUntil(function() return distance(player.hero().position, park:child("EnterPoint").position) < 1.5 end, 2, "the hero at the other station")
wait(0.5)
screenshot("metro-arriving")
waitUntil(function() return not metro.InMetro end, 7, "the ride to end")
assertEqual(metro.CurrentMetro, park:get("Metro"), "the station arrived at")
assert(not metro.TerminusMetro, "no destination left")
assert(not map.IsFullScreen, "the mini-map again")
assertSmallPicture("after the ride")
assert(distance(player.hero().position:flat(), park.position:flat()) < 16, "the hero by the park station")
player.lookAlong(park.forward)
wait(0.3)
screenshot("metro-station-park")

-- Back at the head of the stairs the get-in button is offered, and takes the hero down without the stairs; with
-- no wanted level the police stay as they are.
local harbour = station("Harbour")
local before = factions:GetPlayerRelationsValue("Police")
player.walkTo(park.position - park.forward * 5, 0.7)
waitUntil(function() return shown("GetInMetroButton") end, 2, "the get-in button")
assertEqual(metro.CurrentMetro, park:get("Metro"), "the station beside the hero")
click("GetInMetroButton")
waitUntil(function() return object("UI/Canvas/Metro").active end, 5, "the station map")
assertEqual(factions:GetPlayerRelationsValue("Police"), before, "nothing forgiven without stars")
mark("Harbour"):MarckOnClick()
mark("Harbour"):MarckOnClick()
waitUntil(function() return distance(player.hero().position, harbour:child("EnterPoint").position) < 1.5 end, 2, "the hero at the harbour")
waitUntil(function() return not metro.InMetro end, 7, "the second ride to end")
assertEqual(metro.CurrentMetro, harbour:get("Metro"), "the harbour station")
player.placeAt(harbour.position - harbour.forward * 14, harbour.euler.y)
wait(0.5)
screenshot("metro-station-harbour")

-- Down again, and the panel's leave button brings the hero back up at the same station without a ride.
player.walkTo(harbour.position - harbour.forward * 5, 0.7)
waitUntil(function() return shown("GetInMetroButton") end, 2, "the get-in button at the harbour")
click("GetInMetroButton")
waitUntil(function() return object("UI/Canvas/Metro").active end, 5, "the station map at the harbour")
click("UI/Canvas/Metro/Header/Leave")
waitUntil(function() return not object("UI/Canvas/Metro").active end, 1, "the station map to close on leaving")
waitUntil(function() return distance(player.hero().position, harbour:child("EnterPoint").position) < 1.5 end, 2,
  "the hero back up at the harbour")
waitUntil(function() return not metro.InMetro end, 7, "the visit to end")
assertEqual(metro.CurrentMetro, harbour:get("Metro"), "the station left")
assert(not map.IsFullScreen, "the mini-map after leaving")
