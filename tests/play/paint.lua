-- Paint is the player's: the chosen colour shows on the robot and on his car, and is still there after a restart.
local player = require "player"
local shop = require "shop"

local function coat() return shop.item("BrightPaint").SkinMaterial.Vectors.Color end
local function assertCoat(colour, what)
  local now = coat()
  local off = math.abs(now.x - colour.r) + math.abs(now.y - colour.g) + math.abs(now.z - colour.b)
  assert(off < 1e-3 and now.w > 0.99, what .. ": the coat is the chosen colour")
end

-- Whether the car shows the repainted bodywork.
local function carIsPainted(colour)
  for _, drawer in ipairs(findAll("MeshView")) do
    if drawer.host.fullPath:find(player.vehicle().fullPath, 1, true) then
      for part = 0, 3 do
        local material = drawer:SharedMaterial(part)
        local paint = material and material.Vectors.Color
        if paint and math.abs(paint.z - colour.b) + math.abs(paint.x - colour.r) < 1e-3 then return true end
      end
    end
  end
end

player.startGame()
find("TrafficManager").MaxCountVehicles = 0
assertEqual(coat().w, 0, "a new player's robot keeps its own colours")

shop.open()
shop.select("BrightPaint")
frames(1)
local blue = shop.item("BrightPaint").Colors[4]
click("PaintInfo/Colors/Swatch4")
shop.close()
assertCoat(blue, "after the shop")
player.lookAlong(vec(1, 0, 0))
wait(0.5)
screenshot("paint_robot")

tap("T")
waitUntil(function() return player.vehicle() and not player.hero():get("Transformer").transformating end, 6, "the car")
wait(0.5)
screenshot("paint_car")
assert(carIsPainted(blue), "the car wears the robot's paint")

restart()
player.startGame()
assertCoat(blue, "after a restart")
