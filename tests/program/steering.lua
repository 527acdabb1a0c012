-- The game's side of steering_test.sh: real keys and a real mouse must move the hero and the view.
local player = require "player"

local function want(what, condition)
    print(what)
    io.stdout:flush()
    waitUntil(condition, 30, what)
end

player.startGame()
local hero = player.hero()
local start = hero.position
want("a run", function() return hero.position.z > start.z + 3 end)
want("a jump", function() return hero.position.y > start.y + 0.5 end)
assert(mouseCaptured())
want("a turn", function() return player.camera().forward.x > 0.3 end)
