-- From a fresh profile through the benchmark, the privacy terms and a new game; then a second start, and another
-- channel, whose start-up notice is waited out, accepted and left.
local function has(text)
  for _, shownText in ipairs(texts()) do
    if shownText:find(text, 1, true) then return true end
  end
end
local function waitForScene(name, seconds) waitUntil(function() return scene() == name end, seconds, name) end
local function level() return statics("QualityManager").QualityLvl end

waitForScene("PerformanceDetecting", 0.2)
-- A loaded machine may end the measuring early, so the progress is looked for while it lasts.
waitUntil(function() return has("Measuring this device") and has("%") end, 1, "the benchmark's progress")
-- A slow machine, such as a sanitized build, scores low and is asked whether to play anyway.
waitUntil(function() return scene() == "Menu" or shown("ResultPanel/PlayAnywayButton") end, 9, "the benchmark's end")
if scene() ~= "Menu" then
  assert(has("may not run smoothly"), "a low score says why it asks")
  click("ResultPanel/PlayAnywayButton")
  waitForScene("Menu", 3)
end
wait(0.5)
assert(stored("v1_3_PerformanceDetected"):find("true"))
assert(not reachable("PlayButton"), "the privacy terms come first")
assert(not find("BackgroundMusic"):GetAudioSource().Playing, "no music until they are accepted")
-- Enter accepts them, as the button's key cap says.
assert(shown("PrivacyPanel/Window/Body/AcceptButton/Key"), "the key cap on the button")
tap("Return")
wait(2)
assert(find("BackgroundMusic"):GetAudioSource().Playing, "the menu has music")
-- The calendar of the day's rewards waits behind them.
assert(reachable("Daily/View/Window/Body/Days/Day1"), "the first day's reward is offered")
click("Daily/View/Window/Body/Days/Day1")
assertEqual(statics("PlayerInfoManager").Money, 1000, "the first day's reward")
-- Esc closes it, as the cap on its close button says.
tap("Escape")
wait(0.5)
assert(not shown("Daily/View"), "Esc closes the calendar")
-- The menu's first hint waited behind the terms and the calendar.
waitUntil(function() return shown("FirstHint") end, 1, "the first hint, once the calendar has gone")
assertEqual(timeScale(), 0, "the menu while its first hint shows")
screenshot("menu")

click("SettingsButton")
wait(0.3)
click("Levels/Mid")
screenshot("menu_settings")
click("SettingPanel/Window/Close")
click("CreditsButton")
wait(8)
assert(has("Used music:") and has("Skyline"), "the credits roll")
click("CreditsPanel/Window/Close")
click("AchievementsButton")
wait(0.3)
assert(has("TaxiDriver"))
click("AchievmentPanel/Window/Close")

click("NewGameButton")
wait(0.3)
click("YesButton")
waitUntil(function() return find("AsyncSceneLoader").progress > 0 end, 2, "the loading bar")
screenshot("loading")
local tips = 0
for _, tip in ipairs({"Aim", "Shop", "Stars"}) do
  if shown("LoadingPanel/Tips/" .. tip) then tips = tips + 1 end
end
assertEqual(tips, 1, "tips shown while the game loads")
waitForScene("Game", 2)
wait(1)
find("PlayerInfoManager"):ChangeInfoValue("Money", 777, false)
local money = statics("PlayerInfoManager").Money

restart()
waitForScene("Menu", 0.2)
wait(0.5)
assertEqual(level(), "Mid", "the chosen level outlives a start")
click("PlayButton")
waitForScene("Game", 2)
assertEqual(statics("PlayerInfoManager").Money, money, "the save goes on")

useChannel("oppo")
wait(2.5)
assert(scene() == "PrivacyPolicy" and has("健康游戏忠告"), "this channel shows the notice")
screenshot("notice")
waitForScene("Menu", 1.5)
wait(0.5)
assert(has("设置") and not has("Settings"), "and is Chinese")

-- Taken at its word: the notice's Accept goes straight on to the menu, and is remembered.
useChannel("oppo")
wait(1)
assert(scene() == "PrivacyPolicy" and reachable("AcceptButton"), "the notice again, with its buttons")
click("AcceptButton")
waitForScene("Menu", 1)
assertEqual(tostring(stored("PrivacyPolicyAcceptedKey")), "1", "the acceptance is kept")

-- Its Leave ends the game on the desktop, where there is no system to step back into.
useChannel("oppo")
wait(1)
click("LeaveButton")
assert(quitRequested(), "Leave quits")
