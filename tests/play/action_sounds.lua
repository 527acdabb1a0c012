-- Every action a player takes by keys is heard: each step of the table below must begin the sounds it names.
local player = require "player"
local quests = require "quests"
player.startGame()
find("TrafficManager").MaxCountVehicles = 0

local hero = player.hero()
local start = player.marker("Start")
for _, ability in ipairs({"Rope", "SuperKick", "Fly", "Missile"}) do player.buy(ability) end

local function fresh()
  player.placeAt(start, 0)
  hero = player.hero()
  hero.stats.stamina.Current = hero.stats.stamina.Max
  wait(1)
end

local function put(template, metresAhead)
  return find("PoolManager"):GetFromPool("@" .. template, start + vec(0, 0, metresAhead))
end

local function heard(what, sounds, act)
  soundsBegun()
  act()
  local begun = " " .. table.concat(soundsBegun(), " ") .. " "
  for _, sound in ipairs(sounds) do
    assert(begun:find(" " .. sound .. " ", 1, true), ("%s: no %s among the sounds begun (%s)"):format(what, sound, begun))
  end
end

local steps = {
  {"a walk", {"robot_step_1"}, function() key("W", true); wait(1.5); key("W", false) end},
  {"a jump", {"jump", "land"}, function() tap("Space"); wait(1.5) end},
  {"a punch", {"swing_1"}, function() tap("Mouse1"); wait(0.8) end},
  {"a rope into the air", {"rope_shoot"}, function() player.aimAt(hero.position + vec(0, 0, 12)); tap("R"); wait(1.5) end},
  {"a kick at a bin", {"swing_heavy", "kick_object"}, function()
    local bin = put("city/props/bin", 1.3)
    waitUntil(function() return shown("SuperKickButton") end, 4, "the kick button")
    tap("K")
    wait(1.5)
    bin.position = vec(0, 1, -200)
  end},
  {"a take-off", {"flight"}, function() tap("F"); wait(1.5); tap("F"); waitUntil(function() return hero.animController.AnimOnGround end, 10, "the landing") end},
  {"a missile", {"rocket"}, function() tap("Q"); wait(1) end},
  {"a transformation", {"transform"}, function() tap("T"); wait(2.5); tap("T"); wait(2.5) end},
  {"the pause", {"click"}, function() tap("Escape"); wait(0.5); click("ResumeButton"); wait(0.5) end},
}
for _, step in ipairs(steps) do
  fresh()
  heard(table.unpack(step))
end

-- A conversation opens with a sound, and each click on it ticks.
statics("QwestProfile"):MarkDone("Stock up")
statics("QwestProfile"):MarkDone("Gear up")
fresh()
quests.choose("Special delivery")
heard("a conversation", {"open"}, quests.walkIn)
heard("reading it", {"tick"}, quests.readDialogs)

player.switchToPlainHero()
fresh()
find("PoolManager"):GetFromPool("@vehicles/cars/meridian", start + vec(2.6, 0, 0))
heard("getting in", {"door_open", "door_close", "engine_car"}, player.getIn)
heard("braking hard", {"skid"}, function()
  key("W", true); wait(2); key("W", false)
  key("S", true); wait(1); key("S", false)
end)
heard("getting out", {"door_open"}, player.getOut)
