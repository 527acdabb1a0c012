-- The screens that a newcomer meets first, in both languages, in a wide window and in a small one: what each of them
-- says agrees with what the game does, and nothing on them covers anything else.
local player = require "player"
local menus = require "menus"
local quests = require "quests"

local settings = "SettingPanel/Window/Body/Rows/"
local function on(path) return object(path):get("Checkbox").On end

local function rowNames(path)
  local names = {}
  for _, row in pairs(object(path).childObjects) do
    if row.active then table.insert(names, row.name) end
  end
  table.sort(names)
  return table.concat(names, ", ")
end

-- The menu's speaker and the settings' switches of the sound and the music show the same, whichever is pressed.
local function speakerAndSettings(tag)
  local function assertSpeaker(heard, what)
    assertEqual(shown("SoundSwitch/On"), heard, what .. ": the speaker on")
    assertEqual(shown("SoundSwitch/Off"), not heard, what .. ": the speaker off")
  end
  assertSpeaker(true, "at the start")
  menus.press("SoundSwitch/On")
  frames(2)
  assertSpeaker(false, "pressed")
  menus.press("SettingsButton")
  wait(0.4)
  assert(not on(settings .. "Sound/Switch") and not on(settings .. "Music/Switch"), "the speaker switched both off")
  assertEqual(object(settings .. "Sound/Slider"):get("Slider").Value, 0, "the sound's slider")
  screenshot("screens-menu-settings-silent_" .. tag)
  -- The music alone is heard, and the speaker says so.
  click(settings .. "Music/Switch")
  assert(on(settings .. "Music/Switch") and not on(settings .. "Sound/Switch"), "the music's switch")
  tap("Escape")
  wait(0.4)
  assertSpeaker(true, "with the music on")
  -- Pressed, it silences what is heard; pressed again, it brings the sound and the music back.
  menus.press("SoundSwitch/On")
  menus.press("SoundSwitch/Off")
  frames(2)
  assertSpeaker(true, "pressed twice")
  menus.press("SettingsButton")
  wait(0.4)
  assert(on(settings .. "Sound/Switch") and on(settings .. "Music/Switch"), "both back on")
  -- The game's choices are made here as well: auto-aim goes off for the game to find.
  assert(on(settings .. "AutoAim/Switch"), "auto-aim on at first")
  click(settings .. "AutoAim/Switch")
  assert(not on(settings .. "AutoAim/Switch"), "auto-aim switched off")
  screenshot("screens-menu-settings_" .. tag)
  local rows = rowNames("SettingPanel/Window/Body/Rows")
  tap("Escape")
  wait(0.4)
  -- A profile whose master switch an earlier speaker left off is silent, and the speaker shows it.
  store("music", 0)
  frames(2)
  assertSpeaker(false, "with the master switch off")
  menus.press("SoundSwitch/Off")
  frames(2)
  assertSpeaker(true, "the master switch back on")
  assertEqual(stored("music"), 1, "the master switch")
  screenshot("screens-menu_" .. tag)
  return rows
end

local function rect(path)
  local middle, size = screenPoint(path), areaSize(path)
  return {left = middle.x - size.x / 2, right = middle.x + size.x / 2, bottom = middle.y - size.y / 2, top = middle.y + size.y / 2}
end
local function overlap(a, b) return a.left < b.right and b.left < a.right and a.bottom < b.top and b.bottom < a.top end

-- Whichever way the hero turns from the quest's start, its mark and distance keep clear of every button of the
-- display, the abilities' too.
local function questMarkClear(tag)
  local controls = "UI/Canvas/Game/Controls/Character/OnGroundControls/"
  for _, ability in ipairs({"RopeButton", "FlyButton", "SuperKickButton"}) do object(controls .. ability).active = true end
  wait(0.2)
  local start = find("QwestStart").position
  local mark = "UI/Canvas/Game/WorldMarks/Static"
  for turn = 0, 330, 30 do
    local away = (player.hero().position - start):flat()
    local c, s = math.cos(math.rad(turn)), math.sin(math.rad(turn))
    player.lookAlong(vec(away.x * c - away.z * s, 0, away.x * s + away.z * c))
    wait(0.3)
    if shown(mark) then
      local icon, label = rect(mark), rect(mark .. "/Distance")
      for _, button in ipairs(findAll("PushButton")) do
        local path = button.host.fullPath
        if path:find("^UI/Canvas/Game/") and not path:find("WorldMarks") and shown(path) then
          local area = rect(path)
          assert(not overlap(icon, area) and not overlap(label, area),
            ("turned by %d, the quest's mark at (%.0f, %.0f) covers %s"):format(turn, screenPoint(mark).x, screenPoint(mark).y, path))
        end
      end
      if turn == 90 then screenshot("screens-quest-mark_" .. tag) end
    end
  end
  for _, ability in ipairs({"RopeButton", "FlyButton", "SuperKickButton"}) do object(controls .. ability).active = false end
end

-- A quest taken in the mission centre is not said to be missing from the quests under way, nor said to run.
local function takenMission(tag)
  waitUntil(function() return shown("MissionButton") end, 10, "the mission centre to open")
  click("MissionButton")
  wait(0.3)
  for _, row in ipairs(findAll("MissionItem")) do
    if row.qwest.Name == "Special delivery" then row.host.Name = "Wanted" end
  end
  assert(shown("QuestPanel/Body/Records/None/Text"), "nothing taken, nothing under way")
  scrollTo("Wanted/GetButton")
  click("Wanted/GetButton")
  frames(2)
  assert(shown("QuestPanel/Body/Chosen"), "the taken mission")
  assert(not shown("QuestPanel/Body/Records/None/Text"), "no denial under the taken mission")
  assert(shown("QuestPanel/Body/Records/None/NotBegun"), "the taken mission waits for the hero at its start")
  screenshot("screens-mission-taken_" .. tag)
  click("QuestPanel/Close")
  wait(0.3)
  questMarkClear(tag)
  quests.walkIn()
  quests.readDialogs()
  wait(0.5)
  tap("J")
  waitUntil(function() return shown("QuestPanel/Body/Records/Record1") end, 2, "the mission under way")
  assert(not shown("QuestPanel/Body/Records/None"), "no empty row beside the mission under way")
  wait(0.4)
  screenshot("screens-mission-under-way_" .. tag)
  click("QuestPanel/Body/Chosen/GiveUp")
  click("QuestPanel/Body/Question/Confirm")
  click("QuestPanel/Close")
  wait(0.3)
end

-- During play the mouse turns the view, so that every button of the display that shows has its key on it, which works
-- it.
local function displayKeys(tag, state)
  local function hasKey(element)
    local key = element:get("ControlKey")
    if key and key.Cap and shown(key.Cap.fullPath) then return true end
    for _, child in pairs(element.childObjects) do if hasKey(child) then return true end end
  end
  local count = 0
  for _, button in ipairs(findAll("PushButton")) do
    local path = button.host.fullPath
    if path:find("^UI/Canvas/Game/") and reachable(path) then
      assert(hasKey(button.host), state .. ": no key on " .. path)
      count = count + 1
    end
  end
  assert(count > 8, state .. ": the display's buttons")
  screenshot(("screens-display-%s_%s"):format(state, tag))
end

local function displayButtons(tag)
  statics("PlayerInfoManager").UpgradePoints = 1
  find("LevelUpedButton").host.active = true
  wait(0.3)
  displayKeys(tag, "on-foot")
  for key, page in pairs({U = "UpgradePanel", G = "UI/Popups/BonusPanel"}) do
    tap(key)
    waitUntil(function() return shown(page) end, 1, key .. " to open " .. page)
    tap("Escape")
    waitUntil(function() return not shown(page) end, 1, page .. " to close")
    if shown("ResumeButton") then click("ResumeButton") end
    wait(0.3)
  end
  local function transformed() return player.vehicle() and not player.hero():get("Transformer").transformating end
  tap("T")
  waitUntil(transformed, 6, "the car form")
  wait(0.3)
  displayKeys(tag, "car-form")
  tap("T")
  waitUntil(function() return not player.vehicle() end, 6, "the robot again")
end

-- The full map opens on the whole island, beside its legend rather than under it.
local function fullMap(tag)
  tap("M")
  waitUntil(function() return find("MiniMap").IsFullScreen end, 1, "the full map")
  wait(0.3)
  local function rect(path)
    local middle, size = screenPoint(path), areaSize(path)
    return {left = middle.x - size.x / 2, right = middle.x + size.x / 2, bottom = middle.y - size.y / 2, top = middle.y + size.y / 2}
  end
  local island, legend = rect("PausePanel/Map/Body/Island"), rect("PausePanel/Map/Body/Legend")
  assert(island.right <= legend.left or island.top <= legend.bottom,
    ("the legend from %.0f covers the map up to %.0f"):format(legend.left, island.right))
  assertNear(areaSize("PausePanel/Map/Body/Island").x, areaSize("PausePanel/Map/Body/Island").y, 1, "a square map")
  -- The map's view holds the world's square, which the hero stands far from the middle of.
  local map, world = find("MiniMap"), object("MapWorld")
  assertNear(distance(map.host.position:flat(), world.position:flat()), 0, 0.01, "the view over the island's middle")
  assert(map.MiniMapCamera.OrthographicSize >= world:get("WorldSpaceForMiniMap").Size.x / 2, "the whole island in view")
  screenshot("screens-map_" .. tag)
  tap("Escape")
  waitUntil(function() return not find("MiniMap").IsFullScreen end, 1, "the mini-map again")
end

-- The menu's settings and the pause menu's are the same rows, and a choice made in one shows in the other.
local function pauseSettings(tag, menuRows)
  tap("Escape")
  menus.press("SettingsTab")
  wait(0.4)
  local rows = "PausePanel/Settings/Body/Rows"
  assertEqual(menuRows, rowNames(rows), "the menu's settings and the pause menu's")
  assert(not find("TargetManager").UseAutoAim and not on(rows .. "/AutoAim/Switch"), "auto-aim off, as chosen in the menu")
  click(rows .. "/AutoAim/Switch")
  assert(find("TargetManager").UseAutoAim, "auto-aim on again")
  screenshot("screens-pause-settings_" .. tag)
  click("ResumeButton")
  wait(0.3)
end

for _, language in ipairs({{"en", "overseas"}, {"zh", "none"}}) do
  useChannel(language[2])
  for _, size in ipairs({{1280, 720}, {800, 600}}) do
    local tag = ("%s_%d"):format(language[1], size[2])
    resize(size[1], size[2])
    player.skipFirstStart()
    assertEqual(stored("lang"), language[1], "the language")
    if scene() ~= "Menu" then loadScene("Menu") end
    menus.expectScene("Menu")
    local menuRows = speakerAndSettings(tag)
    player.startGame()
    pauseSettings(tag, menuRows)
    displayButtons(tag)
    fullMap(tag)
    takenMission(tag)
  end
end
