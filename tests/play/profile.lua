-- Progress shows on the display and in the panels, survives a restart, and ends with a new game; the volumes stay.
local menus = require "menus"
local player = require "player"
local press, expectText = menus.press, menus.expectText

local function healthRank() return object("Rows/Health/Pips"):get("Slider").Value end
local function soundVolume() return object("Sound/Slider"):get("Slider").Value end

local function openPage(tab)
  tap("Escape")
  press(tab)
  wait(0.3)
end

player.skipFirstStart()
menus.play()
assert(not shown("UpgradeButton"), "there is no point to spend yet")

-- Money from the wallet and from a pick-up on the way, which the log announces.
find("PlayerInfoManager"):ChangeInfoValue("Money", 750, false)
local start = player.hero().position
find("PickUpManager"):GenerateMoneyOnPoint(start + vec(0, 0, 6))
player.walkTo(start + vec(0, 0, 6))
local wallet = find("PlayerInfoManager")
waitUntil(function() return wallet.Money > 750 end, 1, "the money of the pick-up")
local money = tostring(wallet.Money)
expectText((wallet.Money - 750) .. " cash", 2)
expectText(money)
find("LevelManager"):AddExperience(2000, false)
expectText("900/1210")
assert(object("LevelUp/Effect").active, "the hero celebrates")
wait(0.6)
screenshot("profile_display")
waitUntil(function() return not object("LevelUp/Effect").active end, 2.5, "the celebration to end")
local plainHealth = player.hero().Health.Max

press("UpgradeButton")
assertEqual(timeScale(), 0, "the time scale in a panel")
expectText("Skill Points: 1")
expectText("Level: 2")
expectText(money)
press("Rows/Health/Raise")
expectText("Skill Points: 0")
assertEqual(healthRank(), 1, "the rank of health")
assert(player.hero().Health.Max > plainHealth, "the upgrade reaches the hero")
-- Held down, a raise button raises again and again, the first time 0.6 s after the press and before any release.
local function staminaRank() return object("Rows/Stamina/Pips"):get("Slider").Value end
find("PlayerInfoManager"):ChangeInfoValue("UpgradePoints", 1, false)
expectText("Skill Points: 1")
local raise = screenPoint("Rows/Stamina/Raise")
touch(4, "down", raise.x, raise.y)
wait(0.4)
assertEqual(staminaRank(), 0, "the rank of stamina soon after the press")
waitUntil(function() return staminaRank() == 1 end, 0.5, "the held button to raise stamina")
touch(4, "up", raise.x, raise.y)
wait(0.3)
assertEqual(staminaRank(), 1, "the rank of stamina once the point is spent")
expectText("Skill Points: 0")
wait(0.3)
screenshot("profile_upgrades")
-- Each tab shows its own statistics and hides the others'.
press("Body/MeleeWeapon/Button")
assert(shown("Body/MeleeWeapon/Rows/MeleeWeaponDamage") and not shown("Body/Personage/Rows/Health"), "the melee tab")
assert(shown("Body/Personage/Button/Off") and not shown("Body/MeleeWeapon/Button/Off"), "the tabs' buttons")
press("Body/Personage/Button")
assert(shown("Body/Personage/Rows/Health") and not shown("Body/MeleeWeapon/Rows"), "back on the hero's tab")
-- Another hero's set-up hands the page the interface's list of tabs, and so does the robot's again; they still switch.
local function switchTabs(who)
  openPage("UpgradeTab")
  press("Body/MeleeWeapon/Button")
  assert(shown("Body/MeleeWeapon/Rows/MeleeWeaponDamage") and not shown("Body/Personage/Rows/Health"), "the melee tab " .. who)
  press("Body/Personage/Button")
  assert(shown("Body/Personage/Rows/Health") and not shown("Body/MeleeWeapon/Rows"), "the hero's tab " .. who)
  tap("Escape")
end
tap("Escape")
assertEqual(#find("UISetUpHelper").Panels, #find("UpgradeManager", true).Panels, "the tabs of the interface")
player.switchToPlainHero()
switchTabs("of the plain hero")
find("PlayerManager"):ResetPlayer()
waitUntil(function() return player.hero().host.name == "Hero" end, 2, "the robot again")
frames(30)
switchTabs("of the robot again")
openPage("UpgradeTab")

-- Looking at the chart of forms twice counts their use once.
local function countedUse()
  press("StatisticsTab")
  expectText("CrossCoupe : 100%")
  press("MapTab")
  return find("StatisticsManager"):GetStatistics("CrossCoupeTransformer")
end
assertEqual(countedUse(), countedUse(), "the use of the form")

-- The kill tables list the best first, each weapon with its picture, and leave out what killed nobody.
local stats = find("StatisticsManager")
stats:AddStatisticsValue("KnifeWeaponHumanKills", 1)
stats:AddStatisticsValue("PistolWeaponHumanKills", 2)
press("StatisticsTab")
local listed = {}
for _, row in ipairs(findAll("StatisticsElement")) do
  listed[#listed + 1] = row.Name.Text .. " " .. row.Value.Text
  if row.Name.Text == "Pistol" then assert(row.Image.sprite, "the pistol's picture") end
end
assertEqual(table.concat(listed, ", "), "Pistol Kills: 2, Knife Kills: 1", "the rows of the kill tables")
wait(0.5)
screenshot("profile_statistics")
press("MapTab")

press("SettingsTab")
press("Sound/Slider")
assertNear(soundVolume(), 0.5, 0.05, "the volume after a click in the slider's middle")
tap("Escape")
assertEqual(timeScale(), 1, "the time scale after resuming")

restart()
menus.play()
expectText(money)
expectText("900/1210")
openPage("UpgradeTab")
expectText("Level: 2")
expectText("Skill Points: 0")
assertEqual(healthRank(), 1, "the rank of health after a restart")
assert(player.hero().Health.Max > plainHealth, "the hero keeps the upgrade")

press("ExitButton")
wait(0.3)
tap("Escape")
assert(shown("ResumeButton") and not shown("YesButton"), "Escape closes the dialog and nothing else")
press("ExitButton")
expectText("Are you sure?")
press("YesButton")
menus.expectScene("Menu")
press("NewGameButton")
press("YesButton")
menus.expectScene("Game")
expectText("0/1100")
assertEqual(menus.count(money), 0, "displays of the old money")
openPage("UpgradeTab")
expectText("Level: 1")
assertEqual(healthRank(), 0, "the rank of health in a new game")
press("SettingsTab")
wait(0.3)
assertNear(soundVolume(), 0.5, 0.05, "the volume in a new game")
