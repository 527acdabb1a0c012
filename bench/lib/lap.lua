-- The lap round the town hall and the towers that the benchmarks drive a car round, as a driver would: at cruising
-- speed along the streets and slower round the corners, set down at the corner last reached when a road block holds
-- the car.
local lap = {}

lap.ROUTE = {vec(50, 0, 33), vec(-138, 0, 33), vec(-138, 0, -153), vec(40, 0, -153)}
-- Metres a second along the streets and round the corners, and the distance at which a corner counts as reached.
local CRUISE, CORNERING, REACHED = 20, 7, 12
-- A car held this long is set down at the corner it last reached, facing the next.
local STUCK_SECONDS = 3

function lap.yawOf(direction) return math.deg(math.atan(direction.x, direction.z)) end
local function turnBetween(from, to) return (lap.yawOf(to) - lap.yawOf(from) + 180) % 360 - 180 end

-- Stands the car still at a spot, facing the yaw.
function lap.put(car, position, yaw)
  car.position, car.euler = position, vec(0, yaw, 0)
  car.MainRigidbody.Velocity = vec(0, 0, 0)
end

-- A drive of the car from `last` towards the corner `corner`. Its `steer` presses the keys for one frame; `reached`
-- and `setDowns` count the corners reached and the times it was set down.
function lap.drive(car, corner, last)
  local drive = {reached = 0, setDowns = 0}
  local moving = now()
  function drive.steer()
    local way = (lap.ROUTE[corner] - car.position):flat()
    if way:length() < REACHED then
      last, corner, drive.reached = lap.ROUTE[corner], corner % #lap.ROUTE + 1, drive.reached + 1
      way = (lap.ROUTE[corner] - car.position):flat()
    end
    local turn = turnBetween(car.forward, way)
    local pace = math.abs(turn) > 25 and CORNERING or CRUISE
    local speed = car:get("Body").Speed
    key("W", speed < pace)
    key("S", speed > pace + 3)
    key("A", turn < -3)
    key("D", turn > 3)
    if speed > 2 then
      moving = now()
    elseif now() - moving > STUCK_SECONDS then
      lap.put(car, last + vec(0, 0.5, 0), lap.yawOf(lap.ROUTE[corner] - last))
      moving, drive.setDowns = now(), drive.setDowns + 1
    end
  end
  return drive
end

-- Lets go of the keys that steer.
function lap.release()
  for _, name in ipairs({"W", "S", "A", "D"}) do key(name, false) end
end

return lap
