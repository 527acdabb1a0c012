-- The desktop's store kit: its video and tips, the buttons of each channel, and the bridge's test switch.
local menus = require "menus"
local press, expectText = menus.press, menus.expectText

require("player").skipFirstStart()
startIn("Menu")

-- The reward panels belong to the menu and live across scenes, in one set however often the menu comes back.
local function rewardControllers() return #findAll("RewardController") end
menus.expectScene("Menu")
assertEqual(rewardControllers(), 1, "reward controllers in the menu")
menus.play()
loadScene("Menu")
menus.expectScene("Menu")
assertEqual(rewardControllers(), 1, "reward controllers back in the menu")
find("RewardController"):ChangeThePanelState(4, "Gift")
waitUntil(function() return shown("Gift") end, 1, "the gift's reward panel")
screenshot("store_kit_reward_panel")
-- Its close button comes after three seconds.
wait(3)
press("Gift/CloseBtn")
frames(2)
assert(not shown("Gift"), "the reward panel stays open")

menus.play()
press("PauseButton")
press("UpgradeTab")
press("PointsForVideo")
local video = screenPoint("PointsForVideo")
wait(1)
expectText("Your reward follows this video")
screenshot("store_kit_video")
mouseTo(video.x, video.y)
tap("Mouse1")
wait(1.5)
assertEqual(find("PlayerInfoManager").UpgradePoints, 0, "points during the video")
expectText("Gain additional skill points")
wait(0.2)
screenshot("store_kit_tip")
wait(4)
expectText("Skill Points: 5")
assertEqual(menus.count("Gain additional skill points"), 0, "tips after four seconds")

-- The bridge's answers to reward, order, channel, age, status, advert project and plan.
local bridge = find("Constant")
local function answers()
  return table.concat({tostring(bridge:getReward()), tostring(bridge:getOrder()), bridge:getChannel(),
    bridge:getAge(), bridge:getStatus(), tostring(bridge:getAdProj()), bridge:getPlan()}, " ")
end
local function videoPaysAtOnce(points, what)
  press("PointsForVideo")
  expectText("Skill Points: " .. points, 0.1)
  assertEqual(menus.count("Your reward follows this video") + menus.count("Gain additional skill points"), 0,
    "a card or a tip " .. what)
end
assertEqual(answers(), "true false overseas 18 0 false 0", "the kit's answers")

-- With the test switch on nothing reaches the kit: fixed answers, and a video pays at once without a tip.
bridge.isTest = true
assertEqual(answers(), "false false none 18 0 false 0", "the answers under the test switch")
videoPaysAtOnce(10, "under the test switch")

-- Without a kit the bridge gives the last answers it had, and a video pays at once.
bridge.isTest = false
detachKit()
assertEqual(answers(), "true false overseas 18 0 false 0", "the answers without a kit")
bridge.sChannel = "vivo"
assertEqual(bridge:getChannel(), "vivo", "the channel without a kit")
videoPaysAtOnce(15, "without a kit")

local function openMenuOn(channel)
  useChannel(channel)
  wait(0.3)
end

for _, case in ipairs {
  {"overseas", ""},
  {"oppo", "MoreGames Privacy Support Age"},
  {"hwedu", "Privacy Support"},
  {"hw", "Privacy Language Age"},
} do
  openMenuOn(case[1])
  local names = {}
  for _, button in ipairs(object("ChannelButtons").childObjects) do
    if button.active then table.insert(names, button.name) end
  end
  assertEqual(table.concat(names, " "), case[2], "the buttons on " .. case[1])
end

-- The kit's privacy page is the game's own policy, in the game's language.
local function readPolicy(where)
  waitUntil(function() return shown("Policy/Window/Body/Text") end, 1, "the privacy policy " .. where)
  local policy = object("Policy/Window/Body/Text"):get("Label").Text
  assert(policy:find(stored("lang") == "zh" and "闪电行者只在这台设备上" or "Boltwalker keeps your progress"),
    "the policy " .. where .. " reads " .. policy)
  screenshot("store_kit_policy_" .. (where:gsub(" ", "_")))
  click("Policy/Window/Close")
  frames(2)
  assert(not shown("Policy"), "the policy stays open " .. where)
end
press("Privacy")
readPolicy("from the menu")

press("Language")
expectText("开始游戏")

-- Logging off leaves no progress, although the wallet outlives the reload.
openMenuOn("hwiaa")
find("PlayerInfoManager").Money = 4321
find("PlayerInfoManager").Gems = 9
press("LogOff")
-- Only the language outlives it; the menu that comes back marks the device as measured, as on a first start.
assertEqual(table.concat(storedKeys(), " "), "lang v1_3_PerformanceDetected", "the keys left by logging off")
wait(0.3)
restart()
assertEqual(find("PlayerInfoManager").Money, 0, "money after logging off")
assertEqual(find("PlayerInfoManager").Gems, 0, "gems after logging off")
assertEqual(stored("lang"), "zh", "the language after logging off")

-- With the test switch on, the kit's exit is the game's own.
bridge = find("Constant")
bridge.isTest = true
bridge:exit()
assert(quitRequested(), "the game goes on after exit under the test switch")

-- The notice's policy button shows the policy too, and the notice waits while it is read.
useChannel("oppo")
startIn("PrivacyPolicy")
press("PolicyButton")
wait(4)
assertEqual(scene(), "PrivacyPolicy", "the scene while the policy is read")
readPolicy("from the notice")
waitUntil(function() return scene() == "Menu" end, 8, "the menu after the notice")

