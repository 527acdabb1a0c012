-- The game's side of window_test.sh: says what it wants, and waits for that to arrive through the window.
local function want(what, condition)
    print(what)
    io.stdout:flush()
    waitUntil(condition, 60, what)
end

frames(2)
want("a key", function() return keyHeld("W") end)
want("a click", function() return keyHeld("Mouse2") end)
assert(not keyHeld("W"))
assertNear(mousePosition(), vec(100, 250), 1, "the mouse")
want("another size", function() return screenSize() == vec(500, 350) end)

captureMouse(true)
frames(5)
local moved = vec(0, 0)
want("motion past the edge", function()
    moved = moved + mouseMotion()
    return moved.x > 1500 and moved.y > 0
end)

want("a held key", function() return keyHeld("D") end)
want("no focus", function() return not keyHeld("D") end)
