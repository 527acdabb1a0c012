-- Each key of a played profile in turn holds garbage, a value of another type, a negative and a huge number, and the
-- game still starts and plays. The checks take turns over the keys, one kind of damage each; PROFILE_DAMAGE=all gives
-- every key every kind. PROFILE_DAMAGE_SHARE=k/n takes only the k-th of every n keys, so that n runs side by side share
-- the work.
local player = require "player"

local INT32 = {Int32 = true, Int64 = true, Byte = true, Int16 = true, UInt32 = true}

-- The type of a value written by the game's profile, or nil for a plain entry.
local function wrapped(value)
  return type(value) == "string" and value:match('^{"%$content":.*,"%$type":"System%.([%w%.`%[%]]+)"}$')
end

local function withContent(value, content) return (value:gsub('^{"%$content":.*,("%$type":)', '{"$content":' .. content .. ',%1')) end

local DAMAGE = {
  garbage = function() return '{"$content":[[{\1garbage\255' end,
  ["another kind of entry"] = function(value) return type(value) == "string" and 7 or "seven" end,
  ["another type"] = function(value)
    if not wrapped(value) then return type(value) == "string" and '{"$content":"seven"}' or 0.5 end
    return withContent(value, value:find('"%$content":[%[{]') and '"seven"' or '{"seven":[7]}')
  end,
  negative = function(value)
    if type(value) ~= "string" then return -1 end
    return wrapped(value) and withContent(value, "-1") or "-1"
  end,
  huge = function(value)
    if type(value) ~= "string" then return math.type(value) == "integer" and 2147483647 or 3.4e38 end
    local kind = wrapped(value)
    if not kind then return "1e300" end
    return withContent(value, INT32[kind] and "2147483647" or kind == "Single" and "3.4e38" or "1e300")
  end,
}
local KINDS = {"garbage", "another kind of entry", "another type", "negative", "huge"}

-- Through whatever the start-up shows, as a player would, into the streets; then a few steps and a shot.
local function playFromLaunch(what)
  local ways = {"ResultPanel/PlayAnywayButton", "PrivacyPanel/Window/Body/AcceptButton", "Daily/View/Window/Close",
                "PlayButton", "YesButton"}
  waitUntil(function()
    if scene() == "Game" and find("PlayerManager") and find("PlayerManager").Player and timeScale() > 0.5 then
      return true
    end
    for _, way in ipairs(ways) do
      if object(way) and reachable(way) then
        click(way)
        return false
      end
    end
    return false
  end, 30, "the streets with " .. what)
  key("W", true)
  key("Mouse1", true)
  wait(1)
  key("W", false)
  key("Mouse1", false)
  assert(find("PlayerManager").Player.position.y > -60, "the hero stands in the city with " .. what)
end

player.startGame()
key("W", true)
wait(2)
key("W", false)
restart()
player.startGame()

local keys = storedKeys()
local originals = {}
for _, name in ipairs(keys) do originals[name] = stored(name) end
local every = os.getenv("PROFILE_DAMAGE") == "all"
local share, shares = (os.getenv("PROFILE_DAMAGE_SHARE") or "1/1"):match("^(%d+)/(%d+)$")
share, shares = assert(tonumber(share), "PROFILE_DAMAGE_SHARE is k/n"), tonumber(shares)
local checks = 0
for index, name in ipairs(keys) do
  for turn, kind in ipairs(KINDS) do
    if index % shares == share % shares and (every or (index + turn) % #KINDS == 0) then
      store(name, DAMAGE[kind](originals[name]))
      restart()
      playFromLaunch(("%s in %s"):format(kind, name))
      checks = checks + 1
      -- Back as it was, with whatever the game has stored since, so that the next key is the only one damaged.
      for _, other in ipairs(storedKeys()) do
        if originals[other] == nil then store(other, nil) end
      end
      for other, value in pairs(originals) do store(other, value) end
    end
  end
end
print(("profile_damage: %d keys, %d starts"):format(#keys, checks))
