-- Every panel, page and popup, in Chinese and in English: no label is empty, none runs out of its box, and none says
-- in the other language what the text table or the catalogue has in this one. Chinese keeps Chinese punctuation.
local menus = require "menus"
local player = require "player"
local shop = require "shop"
local quests = require "quests"
local press = menus.press

-- Chinese texts that the game's design gives as they stand, Western marks and all, as patterns.
local GIVEN = {
  "^火力强大 无尽弹药！但是速度很慢%.%.%.$", "^你确定要退出吗%?$", "^是否退出%?$", "^是否开始新游戏？所有存档都会消失%.$",
  "^防御忽略: ", "^攻击类型: ", "^弹药类型: ", "^当前数量: ", "^宝石: ", "^金币: ", "' 完成!$", "' 失败!$", "^开始执行 '.+'%.$",
}

-- Labels that stay empty by design: a gem pack's price is the store's, which no purchase sets.
local BLANK = {"GemsDialog/Body/Pack%d+/Price$"}

local function blankByDesign(path)
  for _, pattern in ipairs(BLANK) do
    if path:find(pattern) then return true end
  end
  return false
end

-- Texts without Chinese that stand in a Chinese screen: names, and texts that the game's design gives as they are.
-- Key caps name their keys.
local LATIN = {"^VIP%d$", "^FREE!$", "^%a+ : %d+%%$", "^Kills: %d+$"}

local function latinByDesign(text)
  for _, pattern in ipairs(LATIN) do
    if text:find(pattern) then return true end
  end
  return false
end

local function given(text)
  for _, pattern in ipairs(GIVEN) do
    if text:find(pattern) then return true end
  end
  return false
end

local language, english, chinese

local function learnTexts()
  english, chinese = {}, {}
  local both = textsInBothLanguages()
  for i = 1, #both, 2 do
    local zh, en = both[i], both[i + 1]
    if zh ~= en then
      english[en] = zh
      chinese[zh] = en
    end
  end
end

local function hasChinese(text)
  -- The UTF-8 lead bytes of the CJK ideographs and of the full-width punctuation.
  return text:find("[\228-\233][\128-\191][\128-\191]") or text:find("\239\188[\128-\191]") or
      text:find("\227\128[\128-\191]")
end

-- A Western mark in a Chinese text; a point between digits is a decimal point.
local function westernMark(text)
  local stripped = text:gsub("%d%.%d", "")
  return stripped:match("[,!?:;]") or stripped:match("%.")
end

local checked = 0

-- Fails on the first fault among the labels on show.
local function check(what)
  frames(2)
  for _, label in ipairs(labels()) do
    local text, path = label.Text, label.host.fullPath
    local where = ("%s at %dx%d, %s: %s"):format(language, screenSize().x, screenSize().y, what, path)
    -- A line of spaces keeps a gap, as between the parts of the credits.
    assert(text ~= "" or blankByDesign(path), where .. " is empty")
    assert(not label.RunsOut, ('%s runs out of its box: "%s"'):format(where, text))
    if language == "en" then
      assert(not hasChinese(text), ('%s is in Chinese: "%s"'):format(where, text))
    else
      assert(not english[text], ('%s is in English: "%s", for "%s"'):format(where, text, tostring(english[text])))
      assert(hasChinese(text) or not text:find("%a%a%a") or path:find("/Key/") or path:find("/Cap/") or
          latinByDesign(text),
        ('%s is not in Chinese: "%s"'):format(where, text))
      assert(not (hasChinese(text) and westernMark(text)) or given(text),
        ('%s has Western punctuation: "%s"'):format(where, text))
    end
    checked = checked + 1
  end
end

-- Each row of a list, brought into view in turn.
local function checkRows(what, list)
  for _, row in ipairs(object(list).childObjects) do
    if row.active then
      scrollTo(row.fullPath)
      check(what .. " " .. row.name)
    end
  end
end

local function close(path)
  press(path)
  frames(3)
end

local function menu()
  waitUntil(function() return scene() == "Menu" and stored("lang") == language end, 10, "the menu in " .. language)
  menus.expectScene("Menu")
  learnTexts()
  waitUntil(function() return shown("PrivacyPanel/Window/Body/AcceptButton") end, 2, "the privacy terms")
  check("privacy terms")
  press("PrivacyPanel/Window/Body/AcceptButton")
  wait(1.5)
  check("main menu")
  press("AchievementsButton")
  checkRows("achievements", "AchievmentPanel/Window/Body/List/Viewport/Content")
  close("AchievmentPanel/Window/Close")
  press("SettingsButton")
  check("settings")
  close("SettingPanel/Window/Close")
  press("CreditsButton")
  wait(3)
  check("credits")
  screenshot("languages_credits_" .. language)
  close("CreditsPanel/Window/Close")
  if language == "zh" then
    press("Privacy")
    wait(0.3)
    check("privacy policy")
    click("Policy/Window/Close")
  end
  find("RewardController"):ChangeThePanelState(4, "Gift")
  wait(3.5)
  check("reward panel")
  press("Gift/CloseBtn")
  press("NewGameButton")
  check("new game dialog")
  press("NoButton")
  press("QuitButton")
  check("quit dialog")
  press("NoButton")
end

local function pausePages()
  press("PauseButton")
  check("pause")
  for _, tab in ipairs({"MapTab", "UpgradeTab", "StatisticsTab", "SettingsTab", "AchievementTab"}) do
    press(tab)
    wait(0.5)
    check(tab)
  end
  press("AchievementTab")
  checkRows("achievements", "PausePanel/AchievmentPanel/Body/List/Viewport/Content")
  press("ExitButton")
  check("exit dialog")
  press("NoButton")
  press("ResumeButton")
end

local function shopItems()
  shop.open()
  check("shop")
  for _, category in ipairs(object("ShopPanel/Categories").childObjects) do
    click("Categories/" .. category.name)
    frames(2)
    for _, item in ipairs(object("Elements/" .. category.name .. "/Viewport/Content").childObjects) do
      scrollTo(item.fullPath)
      frames(1)
      click(item.fullPath)
      check("shop " .. item.name)
      if item.name == "Runner" then screenshot("languages_shop_" .. language) end
    end
  end
  click("GemsButton")
  wait(0.3)
  check("gems dialog")
  click("GemsDialog/Close")
  -- A weapon goes into a slot of the player's choice, and a locked slot is offered for sale.
  shop.wallet().Money = shop.wallet().Money + shop.item("Bat").ShopVariables.price
  shop.select("Bat")
  if shown("BuyPanel/Buy") then
    click("BuyPanel/Buy")
  else
    -- Bought in an earlier pass: taken off, and put on again.
    if shop.equipped("Bat") then click("Info/Equip") end
    click("Info/Equip")
  end
  wait(0.3)
  check("weapon slots")
  click("WeaponDialog/Body/Spare1")
  wait(0.3)
  check("slot offer")
  click("NoButton")
  click("WeaponDialog/Body/Melee")
  shop.close()
end

-- The popups that a player meets when short of something, shown as the game shows them.
local function popups()
  find("PopupReward"):SetAmmoType("Battery")
  for _, name in ipairs({"Revive", "Stamina", "Ammo", "Gift"}) do
    object("PopupReward/Rewards").active = true
    object("PopupReward/Rewards/" .. name).active = true
    check(name .. " popup")
    object("PopupReward/Rewards/" .. name).active = false
    object("PopupReward/Rewards").active = false
  end
  tap("Tab")
  check("weapon choice")
  click("ChooseWeaponPanel/Window/Close")
  click("BonusButton")
  wait(0.3)
  check("bonus calendar")
  click("BonusPanel/Close")
  wait(0.2)
end

-- A lethal hit: the offer to come back, then the death message.
local function death()
  local standing = player.hero().position
  player.hero():OnHit("Bullet", nil, 1000, vec(0, 0, 0), vec(0, 0, 1), 0)
  waitUntil(function() return shown("Rewards/Revive") end, 2, "the revive offer")
  check("revive offer")
  click("Rewards/Revive/Close")
  -- It is typed out letter by letter.
  local message = find("PlayerDieManager").DeadMessage
  waitUntil(function() return shown("DeadPanel/Message") and object("DeadPanel/Message"):get("Label").Text == message end,
    8, "the death message")
  check("death message")
  waitUntil(function() return not player.hero().Dead and not shown("DeadPanel") end, 15, "the hero back")
  -- The death unlocks "Regular patient", which each pass sets one death short.
  waitUntil(function() return shown("AchievementBanner") end, 5, "the achievement banner")
  check("achievement banner")
  screenshot("languages_achievement_" .. language)
  player.hero().Health.Current = player.hero().Health.Max
  -- Back where the hero fell, from the hospital.
  player.placeAt(standing)
end

local function questPages()
  -- The mission centre offers its quests a few seconds into the game.
  waitUntil(function() return shown("MissionButton") end, 12, "the mission button")
  check("display with the mission button")
  press("PauseButton")
  press("QuestTab")
  local offered = "QuestPanel/Body/Offered/Viewport/Content"
  wait(0.5)
  checkRows("quests", offered)
  local first = object(offered).childObjects[1]
  scrollTo(first.fullPath .. "/GetButton")
  click(first.fullPath .. "/GetButton")
  wait(0.3)
  check("the chosen quest")
  screenshot("languages_quest_" .. language)
  -- The reward's money and experience stand apart in either language.
  local reward = object("QuestPanel/Body/Chosen/Reward"):get("Label").Text
  assert(reward:find(language == "zh" and "，经验" or ", XP"), "the quest's reward reads " .. reward)
  click("QuestPanel/Close")
  wait(0.3)
  if shown("ResumeButton") then press("ResumeButton") end
  -- The quest's first words, at its start point.
  quests.walkIn()
  wait(1)
  check("dialog")
  screenshot("languages_dialog_" .. language)
  -- The developer's cheat takes the quest through its tasks, on foot, up to its reward.
  quests.readDialogs()
  quests.assertTask("ReachPointTask")
  spawn("dev/panels/cheats", player.hero().position)
  frames(2)
  local cheats = find("CheatManager")
  cheats:CompleteTask()
  quests.assertTask("StealAVehicleTask")
  cheats:CompleteTask()
  waitUntil(function() return shown("MissionComplete") end, 2, "the quest's reward")
  check("quest complete")
  screenshot("languages_quest_complete_" .. language)
  quests.readDialogs()
end

local function game()
  press("PlayButton")
  menus.expectScene("Game")
  waitUntil(function() return not shown("WaitingPanel") and find("PopupReward") end, 2, "the game to start")
  find("PopupReward").timer = 1e6
  wait(1)
  learnTexts()
  check("display")
  pausePages()
  shopItems()
  popups()
  death()
  questPages()
end

-- Both languages at the usual size, then at the smallest that the game is laid out for.
for _, case in ipairs({{"overseas", "en", 1280, 720}, {"oppo", "zh", 1280, 720}, {"overseas", "en", 800, 600},
                       {"oppo", "zh", 800, 600}}) do
  useChannel(case[1])
  resize(case[3], case[4])
  language = case[2]
  player.skipFirstStart()
  -- Each pass takes the same quest, the first that the mission centre offers.
  store("v1_3_QwestStatus", nil)
  store("v1_3_Regular patient",
    '{"isDone":false,"achiveCounter":30,"achiveTarget":30,"$type":"Achievement+SaveLoadAchievmentStruct"}')
  statics("QwestProfile"):MarkDone("Start with zu")
  -- The privacy terms are yet to be accepted.
  store("v1_3_PPConfirmed", '{"$content":false,"$type":"System.Boolean"}')
  -- Through the channel's notice, which sets the language.
  restart()
  if language == "zh" then
    waitUntil(function() return shown("Notice") end, 2, "the health notice")
    learnTexts()
    check("health notice")
  end
  menu()
  game()
end
print(("%d labels checked"):format(checked))
