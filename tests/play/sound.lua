-- The radio, the sounds of places, and what a pause silences.
local player = require "player"
player.startGame()
find("TrafficManager").MaxCountVehicles = 0

local function zone(name) return object("Ambience/" .. name):get("AmbientSoundPoint") end
local function loudness(name)
  local speaker = zone(name).AmbientPoints[1].AudioSource
  return speaker.Playing and speaker.Volume or 0
end

wait(6)
assert(loudness("Town") > 0.25 and loudness("Town/Park") == 0, "the street hums")
player.placeAt(player.marker("Park"))
wait(8)
assert(loudness("Town/Park") > 0.5 and loudness("Town") < 0.05, "in the park, birds take over")

tap("Escape")
assertEqual(loudness("Town/Park"), 0, "a pause silences the world")
assertEqual(statics("Operable").SoundVolume, 1, "but not the buttons")
wait(0.3)
click("ResumeButton")

player.placeAt(player.marker("Start"))
wait(1.5)
local fading = loudness("Town/Park")
assert(fading > 0 and fading < 0.5, "the park fades")
wait(14)
assert(loudness("Town/Park") == 0 and loudness("Town") > 0.3, "and the street is back")

player.switchToPlainHero()
find("PoolManager"):GetFromPool("@vehicles/cars/meridian", player.marker("Start") + vec(2.6, 0, 0))
player.getIn()
local radio, music = find("RadioManager"), find("BackgroundMusic"):GetAudioSource()
waitUntil(function() return shown("RadioPanel") end, 1, "the radio")
local function station() return radio.Stations[radio.currentRadioIndex + 1].Name end
local function tune(button)
  click("Radio/" .. button)
  frames(3)
end
for _ = 1, 3 do
  if station() ~= "Off" then tune("Next") end
end
assert(station() == "Off" and not music.Playing)

tune("Next")
assert(station() == "Voice of the town" and music.Playing)
music:Seek(5)
local clip = music.Clip.Name
tune("Next")
assert(music.Clip.Name ~= clip, "another station plays other music")
wait(10)
tune("Previous")
assertEqual(music.Clip.Name, clip)
assertNear(music.Elapsed, 15, 0.5, "the first has played on")

player.getOut()
assert(not music.Playing and not shown("RadioPanel"))
