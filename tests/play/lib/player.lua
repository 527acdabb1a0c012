-- What a person does in the game, with keys and the mouse. A target is a vector, an object or a component.

local player = {}

-- Mouse pixels in a frame for each degree that the view is off: gentle enough not to overshoot.
local PIXELS_PER_DEGREE = 2

local function positionOf(target)
  return type(target) == "table" and target.x and vec(target.x, target.y, target.z) or target.position
end

local function yawOf(direction) return math.deg(math.atan(direction.x, direction.z)) end
local function pitchOf(direction) return math.deg(math.atan(direction.y, direction:flat():length())) end

-- Degrees to the right from one direction to another, -180 to 180.
local function turnBetween(from, to) return (yawOf(to) - yawOf(from) + 180) % 360 - 180 end

local function release(...)
  for _, name in ipairs({...}) do key(name, false) end
end

-- The current `Player`.
function player.hero() return find("PlayerManager").Player end

-- The game's `Camera`.
function player.camera() return find("CameraManager").ViewCamera end

-- The vehicle that the hero sits in, or nil.
function player.vehicle()
  local riding = find("PlayerInteractionsManager")
  return riding.inVehicle and riding.LastDrivableVehicle or nil
end

-- The position of one of the city's markers, such as "Hospital" or "Ports/Beach".
function player.marker(name) return object("City/Markers/" .. name).position end

local function waitUntilStanding()
  frames(3)
  waitUntil(function() return player.hero().animController.AnimOnGround end, 5, "the hero to stand")
end

-- Stores a number or a flag as the game's profile does, unless the key holds something already.
function player.preset(name, value)
  local kind = type(value) == "boolean" and "Boolean" or "Int32"
  if not stored("v1_3_" .. name) then
    store("v1_3_" .. name, ('{"$content":%s,"$type":"System.%s"}'):format(tostring(value), kind))
  end
end

-- The game's clock at launch, unless a playtest sets another.
player.startDate = 1748865600

-- As if the first start were behind: the benchmark has chosen Mid, the terms are accepted, the streets are full, the
-- day's rewards are taken and the hints are switched off. `{hints = true}` leaves them on, as for a new player.
function player.skipFirstStart(options)
  scene()
  for _, entry in ipairs({{"PerformanceDetected", true}, {"PPConfirmed", true}, {"QualityLevel", 7}, {"FarClipPlane", 250},
                          {"MaxCountVehicles", 10}, {"MaxCountPedestrians", 10},
                          {"SkipTraining", not (options and options.hints)}}) do
    player.preset(entry[1], entry[2])
  end
  if not stored("VersionKey") then store("VersionKey", "1.3") end
  -- The day's rewards are taken already, so that neither pays nor covers the menu unasked. The day is the one the
  -- game's clock starts on.
  if not stored("DailyDate") then store("DailyDate", os.date("%Y:%m:%d", player.startDate)) end
  if not stored("v1_3_BonusReceiving") then
    store("v1_3_BonusReceiving", ('{"$content":%d,"$type":"System.Int64"}'):format((player.startDate + 11644473600) * 10000000))
  end
  -- The menu may have opened on its calendar before these were stored.
  local calendar = scene() == "Menu" and find("DailyManager")
  if calendar then
    calendar:UpdateDailyInfo()
    calendar:HideDialyView()
  end
  waitUntil(function() return scene() ~= "PrivacyPolicy" and scene() ~= "PerformanceDetecting" end, 4, "the start-up")
end

-- From launch to standing in the city. The timed gift is put off, so that it interrupts nothing.
function player.startGame()
  player.skipFirstStart()
  statics("QwestProfile"):MarkDone("Start with zu")
  if scene() ~= "Game" then loadScene("Game") end
  waitUntil(function() return not shown("WaitingPanel") and find("PopupReward") end, 2, "the game to start")
  find("PopupReward").timer = 1e6
  waitUntilStanding()
end

-- Becomes another hero of "characters/heroes/" on the spot, without the shop.
function player.switchTo(name)
  find("PlayerManager"):SwitchPlayer("@characters/heroes/" .. name, player.hero().position)
  waitUntilStanding()
end

-- The hero who swims, takes the city's vehicles and can be knocked down.
function player.switchToPlainHero() player.switchTo("runner") end

-- Puts the hero somewhere, at rest. With a yaw, it and the view face that way.
function player.placeAt(target, yaw)
  local hero = player.hero()
  hero.position = positionOf(target)
  hero.rigidbody.Velocity = vec(0, 0, 0)
  -- As the game's own teleports do, so that the jump is not taken for a fall through whatever lies between.
  local guard = hero:get("DontGoThroughThings")
  if guard then guard:SetPrevPostion(hero.position) end
  if yaw then
    hero.euler = vec(0, yaw, 0)
    player.lookAlong(hero.forward)
  end
  frames(2)
end

-- Turns the view towards a direction, without tilting it.
function player.lookAlong(direction)
  waitUntil(function()
    local turn = turnBetween(player.camera().forward, direction)
    look(turn * PIXELS_PER_DEGREE, 0)
    return math.abs(turn) < 1
  end, 5, "the view to turn")
end

-- Moves the mouse for a frame towards the target, and tells whether it is in the middle of the view. A character is
-- aimed at where enemies aim.
function player.aimStep(target)
  local body = type(target) ~= "table" and target:get("HitEntity")
  local view = player.camera()
  local way = positionOf(target) + (body and body.NPCShootVectorOffset or vec(0, 0, 0)) - view.position
  local right, up = turnBetween(view.forward, way), pitchOf(way) - pitchOf(view.forward)
  if math.abs(right) < 0.4 and math.abs(up) < 0.4 then return true end
  look(right * PIXELS_PER_DEGREE, up * PIXELS_PER_DEGREE)
  return false
end

-- Moves the mouse until the target is in the middle of the view.
function player.aimAt(target)
  waitUntil(function() return player.aimStep(target) end, 6, "the view to reach its target")
end

-- Turns the view for a frame towards the target, as a player steers with the mouse while he walks.
function player.steerTowards(target)
  look(turnBetween(player.camera().forward, (positionOf(target) - player.hero().position):flat()) * PIXELS_PER_DEGREE, 0)
end

-- Runs straight at a target until it is within `range` metres (1), or until `stop`, if given, answers true.
function player.walkTo(target, range, stop)
  local function way() return (positionOf(target) - player.hero().position):flat() end
  player.lookAlong(way())
  key("W", true)
  waitUntil(function()
    if stop and stop() then return true end
    player.steerTowards(target)
    return way():length() <= (range or 1)
  end, 5 + way():length() / 2, "the hero to arrive")
  release("W")
  frames(1)
end

-- Gets into a vehicle that is near enough to be on offer, and waits until the hero can drive and get out again.
function player.getIn()
  waitUntil(function() return shown("GetInVehicleButton") end, 6, "the get-in button")
  -- Any steering, even what is left of a key just released, calls the walk to the door off.
  wait(0.3)
  tap("E")
  waitUntil(function() return shown("GetOutButton/Button") and find("PlayerInteractionsManager"):IsPossibleGetOut() end, 20,
            "the hero to sit")
  return player.vehicle()
end

function player.getOut()
  tap("E")
  waitUntil(function() return not player.vehicle() and not find("PlayerManager").IsGettingInOrOut end, 6,
            "the hero to be out")
end

-- Steers the vehicle toward a target for this frame, as a driver does who keeps to his line: left or right while it is
-- more than 3 degrees off. Returns how far it is off, in degrees, to the right.
function player.steerAt(vehicle, target)
  local turn = turnBetween(vehicle.forward, (positionOf(target) - vehicle.position):flat())
  key("A", turn < -3)
  key("D", turn > 3)
  return turn
end

-- Drives straight at a target until it is within `range` metres (5), at up to `speed` metres a second (14).
-- `watch`, if given, is called in every frame.
function player.driveTo(target, range, speed, watch)
  local vehicle = assert(player.vehicle(), "the hero sits in no vehicle")
  local function way() return (positionOf(target) - vehicle.position):flat() end
  waitUntil(function()
    local turn = player.steerAt(vehicle, target)
    local wanted = math.min(speed or 14, math.abs(turn) > 25 and 6 or math.huge, 4 + way():length() / 2)
    local current = vehicle:get("Body").Speed
    key("W", current < wanted)
    key("S", current > wanted + 3)
    if watch then watch() end
    return way():length() <= (range or 5)
  end, 15 + way():length() / 3, "the vehicle to arrive")
  release("W", "S", "A", "D")
end

-- Lets the store kit's video play to its end.
function player.watchVideo() wait(3.3) end

-- Buys and equips an item of the catalogue in the shop, after granting the levels that it needs and the price that the
-- shop shows for it, which is less than the list price while the item is on sale: as a player who looks the item up,
-- saves up what it costs, and comes back for it.
function player.buy(name)
  local shop = require "shop"
  local offer, wallet = shop.item(name).ShopVariables, shop.wallet()
  wallet.Level = math.max(wallet.Level, offer.playerLvl)
  wallet.VipLevel = math.max(wallet.VipLevel, offer.VipLvl)
  shop.open()
  shop.select(name)
  local price = math.tointeger(tonumber(object("BuyPanel/Price/Label"):get("Label").Text))
  shop.close()
  local currency = offer.gemPrice and "Gems" or "Money"
  wallet[currency] = wallet[currency] + price
  shop.open()
  shop.select(name)
  shop.buySelected()
  shop.close()
end

return player
