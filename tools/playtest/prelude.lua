-- The calls that are simplest in Lua itself. Every script begins with these defined.

-- Lua would seed its generator differently each time.
math.randomseed(1)

--- Lets frames pass until `condition` gives a true value, and returns that. Fails after `seconds`.
function waitUntil(condition, seconds, what)
    local deadline = now() + assert(seconds, "waitUntil needs a time limit")
    while true do
        local result = condition()
        if result then return result end
        if now() >= deadline then error(("waited %g s in vain for %s"):format(seconds, what or "a condition"), 2) end
        frames(1)
    end
end

--- The metatable of vectors. One of two dimensions has no z.
Vector = {}
Vector.__index = Vector

function vec(x, y, z) return setmetatable({x = x, y = y, z = z}, Vector) end

function Vector.__add(a, b) return vec(a.x + b.x, a.y + b.y, a.z and a.z + b.z) end
function Vector.__sub(a, b) return vec(a.x - b.x, a.y - b.y, a.z and a.z - b.z) end
function Vector.__unm(v) return v * -1 end
function Vector.__div(v, divisor) return v * (1 / divisor) end
function Vector.__eq(a, b) return a.x == b.x and a.y == b.y and a.z == b.z end

function Vector.__mul(v, factor)
    if type(v) == "number" then v, factor = factor, v end
    return vec(v.x * factor, v.y * factor, v.z and v.z * factor)
end

function Vector.__tostring(v) return (v.z and "(%.3f, %.3f, %.3f)" or "(%.3f, %.3f)"):format(v.x, v.y, v.z) end

function Vector.dot(a, b) return a.x * b.x + a.y * b.y + (a.z and a.z * b.z or 0) end
function Vector.cross(a, b) return vec(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x) end
function Vector.length(v) return math.sqrt(Vector.dot(v, v)) end
function Vector.flat(v) return vec(v.x, 0, v.z) end

function Vector.normalized(v)
    local length = v:length()
    return length > 0 and v / length or v
end

function distance(a, b) return Vector.__sub(a, b):length() end

function assertEqual(actual, expected, what)
    if actual ~= expected then error(("%s is %s, not %s"):format(what or "the value", actual, expected), 2) end
end

--- For numbers and vectors.
function assertNear(actual, expected, tolerance, what)
    local gap = type(actual) == "number" and math.abs(actual - expected) or distance(actual, expected)
    if not (gap <= tolerance) then
        error(("%s is %s, not within %g of %s"):format(what or "the value", actual, tolerance, expected), 2)
    end
end
