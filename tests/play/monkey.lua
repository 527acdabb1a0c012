-- A monkey at the controls: random keys and mouse moves, clicks on whatever button is on show, teleports, deaths, the
-- shop, the pause menu and changes of scene. MONKEY_SEED and MONKEY_MINUTES, of the game's unscaled time, choose the
-- run (1 and 3). Whatever screen it opens, it must find its way back to the streets; the hero must stay above the
-- ground and the heap must not grow. At the end it prints a digest of the state it reached, which the same seed gives
-- again.
local player = require "player"

local seed = math.tointeger(tonumber(os.getenv("MONKEY_SEED") or "1"))
local minutes = tonumber(os.getenv("MONKEY_MINUTES") or "3")
math.randomseed(seed)

-- Below this the hero has fallen through the city: the sea floor is well above it.
local LOWEST = -60
-- How long a screen may hold the monkey before it looks for the way out on purpose, and how long that may take.
local WANDER_SECONDS, WAY_OUT_SECONDS = 90, 40
-- How far the heap may grow, from the first minutes in the streets to the end.
local GROWTH_MEGABYTES = 48

local KEYS = {"W", "A", "S", "D", "W", "W", "Space", "Left Shift", "E", "F", "Q", "R", "G", "C", "X", "Z", "V", "T",
              "B", "M", "Tab", "1", "2", "3", "4", "Escape", "Return", "Mouse1", "Mouse1", "Mouse2"}
local WAY_OUT = {"Close", "Back", "No", "Exit", "Cancel", "Continue", "Resume", "Ok", "OK", "Skip", "Play", "Later"}

-- The game's clock starts again with each launch; the monkey's runs on.
local clock, lastNow = 0, 0
local function elapsed()
  local time = now()
  clock = clock + (time >= lastNow and time - lastNow or time)
  lastNow = time
  return clock
end

local log = {}
local function note(what)
  log[#log + 1] = ("%.1f %s %s"):format(elapsed(), scene(), what)
  if os.getenv("MONKEY_TRACE") then print(log[#log]) end
end

local function pick(list) return list[math.random(#list)] end

local function hero()
  local players = scene() == "Game" and find("PlayerManager")
  return players and players.Player
end

local function streets() return scene() == "Game" and timeScale() > 0.5 and hero() ~= nil end

-- The buttons that a click would reach now, by path, in the order of the scene.
local function buttons(named)
  local paths = {}
  for _, kind in ipairs({"PushButton", "Checkbox"}) do
    for _, button in ipairs(findAll(kind)) do
      local path = button.fullPath
      if (not named or button.name:find(named)) and reachable(path) then paths[#paths + 1] = path end
    end
  end
  return paths
end

local function clickAny(named)
  local paths = buttons(named)
  if #paths == 0 then return false end
  local path = pick(paths)
  note("click " .. path)
  -- The button may be gone by the frame the click lands in: that is the game's affair, not a fault.
  click(path)
  return true
end

local function pressKey()
  local name = pick(KEYS)
  local held = math.random(1, 40)
  note("key " .. name)
  key(name, true)
  for _ = 1, held do
    if math.random() < 0.3 then look(math.random(-40, 40), math.random(-15, 15)) end
    frames(1)
  end
  key(name, false)
end

local function teleport()
  local markers = object("City/Markers")
  if not markers or not hero() then return end
  local spots = {}
  for _, marker in ipairs(markers.childObjects) do spots[#spots + 1] = marker end
  if #spots == 0 then return end
  local spot = pick(spots)
  note("teleport " .. spot.name)
  -- The game's own teleport, which takes along the car that the hero drives or has become: moving the hero alone
  -- would leave the car behind with the hero held far out from it.
  find("PlayerInteractionsManager"):TeleportPlayerToPosition(spot.position + vec(0, 1, 0), {0, hero().euler.y, 0})
  frames(2)
end

local function die()
  local body = hero()
  if not body or body.Dead then return end
  note("die")
  body:OnHit("Bullet", nil, 100000, vec(0, 0, 0), vec(0, 0, 1), 0)
end

-- Only from the streets: whatever screen the monkey has opened, it has to leave by keys and clicks.
local function changeScene()
  if not streets() then return end
  local target = pick({"Menu", "Game", "Game"})
  note("scene " .. target)
  loadScene(target)
  frames(2)
end

local ACTIONS = {
  {60, pressKey},
  {25, function() clickAny() end},
  {4, teleport},
  {2, die},
  {3, function() note("shop"); tap("B") end},
  {3, function() note("pause"); tap("Escape") end},
  {1, changeScene},
  {2, function() wait(math.random() * 2) end},
}
local totalWeight = 0
for _, action in ipairs(ACTIONS) do totalWeight = totalWeight + action[1] end

local function act()
  local roll = math.random() * totalWeight
  for _, action in ipairs(ACTIONS) do
    roll = roll - action[1]
    if roll <= 0 then return action[2]() end
  end
end

local function lastSteps()
  return table.concat(log, "\n", math.max(1, #log - 15))
end

-- Back to the streets with what a player would try: the back key, then whatever button reads like a way out.
local function findWayOut()
  note("looking for the way out")
  local deadline = elapsed() + WAY_OUT_SECONDS
  while not streets() do
    if elapsed() > deadline then
      error(("no way out of %s after %d s; on show: %s\n%s"):format(scene(), WAY_OUT_SECONDS,
                                                                 table.concat(texts(), " | "), lastSteps()))
    end
    if quitRequested() then restart() end
    if not clickAny(pick(WAY_OUT)) and math.random() < 0.5 then tap("Escape") end
    wait(0.5)
  end
end

local function checkHero()
  local body = hero()
  if body and body.position.y < LOWEST then
    error(("the hero fell through the world to %s\n%s"):format(body.position, lastSteps()))
  end
end

player.startGame()
local finish = elapsed() + minutes * 60
local lastFree = elapsed()
local memoryAtStart, memoryAt = nil, elapsed() + math.min(120, minutes * 30)
local highest = 0
while elapsed() < finish do
  if quitRequested() then
    note("restart after quitting")
    restart()
  end
  act()
  checkHero()
  if streets() then
    lastFree = elapsed()
    if elapsed() >= memoryAt then
      local megabytes = allocatedMegabytes()
      -- A game in the streets holds tens of megabytes: nothing here would make the check below pass unseen.
      assert(megabytes > 1, ("the heap reads %.1f MB"):format(megabytes))
      memoryAtStart = memoryAtStart or megabytes
      highest = math.max(highest, megabytes)
      memoryAt = elapsed() + 30
    end
  elseif elapsed() - lastFree > WANDER_SECONDS then
    findWayOut()
    lastFree = elapsed()
  end
end
findWayOut()

if memoryAtStart then
  local megabytes = allocatedMegabytes()
  print(("monkey: heap %.1f MB in the streets after the first minutes, %.1f MB at most, %.1f MB at the end"):format(
    memoryAtStart, highest, megabytes))
  assert(megabytes - memoryAtStart < GROWTH_MEGABYTES, ("the heap grew from %.1f to %.1f MB"):format(memoryAtStart,
                                                                                                     megabytes))
end

-- What the run comes to: the same seed and script give the same digest.
local body = hero()
local wallet = find("PlayerInfoManager")
local digest = {
  ("steps %d"):format(#log),
  ("hero %s at %s"):format(body.name, body.position),
  ("health %s"):format(body.Health.Current),
  ("money %s gems %s"):format(wallet:GetInfoValue("Money"), wallet:GetInfoValue("Gems")),
  ("objects %d"):format(objectCount()),
}
-- Every moving body, so that a difference anywhere in the city shows.
local bodies, sum = 0, vec(0, 0, 0)
for _, moving in ipairs(findAll("Body")) do
  bodies = bodies + 1
  sum = sum + moving.position
end
digest[#digest + 1] = ("%d bodies about %s"):format(bodies, sum)
print("monkey digest: " .. table.concat(digest, "; "))
