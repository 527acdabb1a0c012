-- The story's quests as a player plays them, each from its start point to its reward, and a log of the play time
-- that each takes.
local player = require "player"
local quests = require "quests"
local arms = require "arms"

local story = {}

-- Money and gems together, since some quests pay in gems.
function story.wallet()
  local info = statics("PlayerInfoManager")
  return info.Money + info.Gems
end

-- One entry for each quest finished: its name, the seconds of play, the metres that the hero was carried over on
-- the way (straight lines) and the lines of dialog read.
story.log = {}
local current

-- Puts the hero somewhere, and counts the way that a player would have gone there on his own.
function story.carry(target, yaw)
  if current then current.carried = current.carried + (target - player.hero().position):flat():length() end
  player.placeAt(target, yaw)
end

-- The metres and seconds that the hero went on his own, on foot and at the wheel: the paces for an estimate of the
-- carried ways.
story.ran, story.drove = {metres = 0, seconds = 0}, {metres = 0, seconds = 0}

-- Does something, and adds the straight way that the hero made meanwhile, and its time, to a pace.
function story.timed(pace, action)
  local from, started = player.hero().position, now()
  action()
  pace.metres = pace.metres + (player.hero().position - from):flat():length()
  pace.seconds = pace.seconds + now() - started
end

-- Walks to the marked target until it is reached or somebody speaks; from `lead` metres before it when given.
function story.walkOn(lead)
  local target = quests.target()
  if lead and (target - player.hero().position):flat():length() > lead then
    story.carry(target - (target - player.hero().position):flat():normalized() * lead, 0)
  end
  player.lookAlong((target - player.hero().position):flat())
  story.timed(story.ran, function()
    key("W", true)
    waitUntil(function()
      return quests.inDialog() or distance(quests.target(), target) > 0.1 or
                 (target - player.hero().position):flat():length() < 1
    end, 60, "the target")
    key("W", false)
  end)
  frames(2)
end

-- Starts the log entry of a quest.
function story.track(name) current = {name = name, started = now(), carried = 0, lines = quests.linesRead} end

-- From its start point, as a player who has come there. A screenshot of its first words is taken when named.
function story.begin(name, kind, shot)
  quests.choose(name)
  story.track(name)
  story.carry(find("QwestStart").position + vec(0, 0, -6), 0)
  quests.walkIn()
  if shot then
    wait(0.6)
    screenshot(shot)
  end
  quests.readDialogs()
  quests.assertTask(kind)
end

-- The reward is announced, in money or in gems, and paid; the fallen may have dropped some cash besides.
function story.finish(name, before, reward, shot, inGems)
  waitUntil(function() return shown("MissionComplete") end, 10, name .. "'s reward")
  local banner = object("MissionComplete/Reward"):get("Label").Text
  local english = stored("lang") == "en"
  local paid = inGems and (english and "Gems +" or "钻石+") or (english and "Money +" or "金钱+")
  assert(banner:find(paid .. reward, 1, true), name .. ": " .. banner)
  if shot then screenshot(shot) end
  quests.readDialogs()
  waitUntil(function() return not shown("MissionComplete") end, 4, "the reward panel to go")
  assert(story.wallet() >= before + reward, name .. " is paid")
  assert(statics("QwestProfile"):IsDone(name) or quests.offered(name), name .. " is done")
  if current and current.name == name then
    local entry = {name = name, seconds = now() - current.started, carried = current.carried,
                   lines = quests.linesRead - current.lines}
    story.log[#story.log + 1] = entry
    print(("%-18s %5.0f s of play, %4.0f m carried, %2d lines read"):format(name, entry.seconds, entry.carried, entry.lines))
  end
  current = nil
end

-- Someone of the gang in the hero's way, who falls to one shot and stands still until then.
function story.gangster(position) return arms.person(position, 1, "gangster") end

-- Shoots until he falls, or until `done`, if given, answers true.
function story.shootDown(victim, done)
  player.aimAt(victim)
  -- A shot that goes wide alarms him, and the gun kicks the sights off him: he is held where he stands, as the
  -- one-shot victim that he is meant to be, and the sights come back to him. Once he falls, his body goes back to
  -- its pool, which may give it out again in the same frame to a gang elsewhere: then he is no longer the one here.
  local spot, path = victim.position, victim.fullPath
  arms.fireUntil(function()
    if victim.Dead or victim.fullPath ~= path or (done and done()) then return true end
    victim.position = spot
    player.aimStep(victim)
    return false
  end, 3, "the shot to kill")
end

-- Aims and shoots down a row of gangsters, `count` of them `step` metres apart, `ahead` metres before the hero, until
-- `done`, if given, answers true. `shot`, if given, is called before the last.
function story.shootRow(count, step, ahead, shot, done)
  local here = player.hero().position
  key("Mouse2", true)
  wait(0.3)
  for i = 1, count do
    if done and done() then break end
    story.shootDown(story.gangster(here + vec(-(count - 1) * step / 2 + step * (i - 1), 0, ahead)), done)
    if shot and i == count - 1 then shot() end
  end
  key("Mouse2", false)
end

-- Three laps between the park's gates before the clock runs out. `shot`, if given, is called before the reward.
function story.laps(shot)
  local before = story.wallet()
  story.begin("Laps", "ReachPointTask")
  assert(shown("QuestTimer"), "the clock runs")
  for lap = 1, 3 do
    for _ = 1, 2 do
      player.walkTo(quests.target(), 0.5)
      wait(0.3)
    end
    if lap < 3 then
      quests.assertTask("ReachPointTask")
      print(("lap %d done with %.0f s left"):format(lap, find("QwestTimerManager").currentTimerValue))
    end
  end
  if shot then shot() end
  story.finish("Laps", before, 400)
  assert(quests.offered("Laps"), "the laps can be run again")
end

-- Each gang member drops a case; three are wanted, and the last one ends the quest.
function story.luggage(shot)
  local before = story.wallet()
  story.begin("Lost luggage", "ReachPointTask")
  player.walkTo(quests.target(), 0.5)
  quests.assertTask("CollectItemsTask")
  arms.take("Pistol")
  story.shootRow(3, 8, 14)
  wait(1)
  local spots = {}
  for _, case in ipairs(findAll("QuestPickUp")) do spots[#spots + 1] = case.position end
  assertEqual(#spots, 3, "cases dropped")
  if shot then shot() end
  -- The works is next to the gang's turf, whose guards come for a stranger: the hero shoots down any that reach him,
  -- and each of them drops a case too.
  local function guard()
    for _, npc in ipairs(findAll("HumanoidNPC")) do
      local status = npc.StatusNpc
      if npc.CurrentControllerType == "Smart" and status.Faction == "Gang" and not status.Dead
          and distance(npc.position, player.hero().position) < 10 then
        return status
      end
    end
  end
  local function fendOff()
    for _ = 1, 3 do
      local near = guard()
      if not near then return end
      key("Mouse2", true)
      player.aimAt(near)
      arms.fireUntil(function() return near.Dead end, 10, "the guard to fall")
      key("Mouse2", false)
    end
  end
  local function nearestCase()
    local nearest
    for _, case in ipairs(findAll("QuestPickUp")) do
      if not nearest or distance(case.position, player.hero().position) < distance(nearest, player.hero().position) then
        nearest = case.position
      end
    end
    return nearest
  end
  local task = quests.task()
  while task.itemsCollected < 2 do
    player.walkTo(nearestCase(), 0.3, function() return guard() ~= nil or task.itemsCollected >= 2 end)
    fendOff()
  end
  -- Its words stop the game as the last case is taken. He keeps the case ahead of him as he runs at it, as a player
  -- steers a run that the view's drift or a passer-by turns aside.
  local last = nearestCase()
  player.lookAlong((last - player.hero().position):flat())
  key("W", true)
  waitUntil(function()
    player.steerTowards(last)
    return shown("MissionComplete")
  end, 8, "the last case")
  key("W", false)
  story.finish("Lost luggage", before, 1500)
end

-- Three down in quick succession, across the works' yard behind the start.
function story.spree()
  local before = story.wallet()
  story.begin("Spree", "ComboTask")
  arms.take("Rifle")
  story.shootRow(3, 4, -16)
  story.finish("Spree", before, 1800)
end

-- Twelve down in the yard with a lent minigun, while no other quest can start. `shot`, if given, is called before the last.
function story.rampage(shot)
  local before = story.wallet()
  story.begin("Rampage", "MassacreTask")
  assertEqual(arms.holder().currentWeapon.WeaponNameInList, "Minigun", "the lent weapon")
  -- A passer-by whom the spray knocks down counts among the twelve, and the job may be done before the row is.
  story.shootRow(12, 2, 18, shot, function() return not find("GameEventManager").MassacreTaskActive end)
  story.finish("Rampage", before, 2500)
  assert(arms.holder().currentWeapon.WeaponNameInList ~= "Minigun", "the minigun goes back")
  assert(quests.offered("The boss"), "the boss waits")
end

return story
