-- Each setting takes effect and outlives a restart; an old save is converted once, and a new one never.
local player = require "player"

local function slideTo(path, share)
  local slider = object(path)
  local middle = screenPoint(path)
  local x = middle.x + (share - 0.5) * slider:get("Box").ScreenArea.width
  touch(1, "down", x, middle.y)
  frames(2)
  touch(1, "up", x, middle.y)
  frames(2)
end

local function enterMenu()
  restart()
  waitUntil(function() return scene() == "Menu" end, 1, "the menu")
  frames(3)
end

player.startGame()
click("PauseButton")
wait(0.3)
click("SettingsTab")
wait(0.3)

click("Levels/Low")
wait(0.3)
assert(not find("Atmosphere").Fog)
assertEqual(player.camera().FarClip, 180)
assertEqual(find("TrafficManager").MaxCountVehicles, 3)

click("Levels/High")
wait(0.3)
assertEqual(find("Atmosphere").FogStart, 112)
assertEqual(player.camera().FarClip, 450)
assertEqual(find("TrafficManager").MaxCountPedestrians, 3, "Low has overwritten the density")

slideTo("ViewDistance/Slider", 0.3)
slideTo("Density/Slider", 0.72)
slideTo("Rows/Sound/Slider", 0.25)
click("Rows/Music/Switch")
screenshot("settings")
local distance = player.camera().FarClip
assertNear(distance, 321, 15, "the view distance")

local function assertSettings()
  assertEqual(statics("QualityManager").QualityLvl, "High")
  assertEqual(player.camera().FarClip, distance)
  assertEqual(find("Atmosphere").FogEnd, distance)
  assertEqual(find("TrafficManager").MaxCountVehicles, 8)
  assertNear(statics("BaseProfile").SoundVolume, 0.25, 0.03)
  assert(not find("BackgroundMusic"):GetAudioSource().Enabled, "the music is off")
end
assertSettings()
restart()
player.startGame()
assertSettings()

-- What was earned under this version is never converted.
local wallet = statics("PlayerInfoManager")
find("PlayerInfoManager"):ChangeInfoValue("Money", 1000 - wallet.Money, false)
enterMenu()
assertEqual(statics("PlayerInfoManager").Money, 1000)

store("VersionKey", "1.2")
store("v1_3_Fists", '{"$content":true,"$type":"System.Boolean"}')
enterMenu()
assert(shown("MigrationNote"))
assertEqual(statics("PlayerInfoManager").Money, (1000 + 3000) / 2, "the old money and weapon, at the exchange rate")
enterMenu()
assertEqual(statics("PlayerInfoManager").Money, 2000)
assert(not shown("MigrationNote"))
