-- Plays on a profile that outlives it. With DAMAGED_STAGE "play" it earns some money and quits; with "told" it
-- starts on a damaged profile, goes through whatever the start-up shows up to the menu, and says the notice that it
-- finds there, the money that it begins with and the pop-ups that come up once the notice is read.
local player = require "player"

local function say(text)
  print(text)
  io.stdout:flush()
end

if os.getenv("DAMAGED_STAGE") == "play" then
  player.startGame()
  find("PlayerInfoManager"):SetInfoValue("Money", 4321)
  say("played")
  return
end

local function notice()
  for _, text in ipairs(texts()) do
    if text:find(".unreadable-", 1, true) then return text end
  end
end

local ways = {"Notice/Buttons/AcceptButton", "ResultPanel/PlayAnywayButton", "PrivacyPanel/Window/Body/AcceptButton",
              "Daily/View/Window/Close"}
local told = waitUntil(function()
  if scene() == "Menu" and notice() then return notice() end
  for _, way in ipairs(ways) do
    if object(way) and reachable(way) then
      click(way)
      return false
    end
  end
  return false
end, 30, "the notice in the menu")
wait(0.5)
screenshot(os.getenv("DAMAGED_SHOT") or "damaged")
assert(shown("YesNoPanel/Content"), "the notice is the game's own dialog")
assert(not shown("NoButton"), "the notice asks no choice: it has one answer")
assertEqual(object("YesButton/Label"):get("Label").Text, stored("lang") == "zh" and "确定" or "OK",
  "the word of its one answer")
-- What a game begun anew brings up in the menu waits until the notice has been read.
local behind = {"PrivacyPanel/Window", "Daily/View/Window"}
for _, popup in ipairs(behind) do assert(not shown(popup), popup .. " is open behind the notice") end
click("YesButton")
frames(5)
assert(not shown("YesNoPanel/Content"), "the notice goes")
local after = {}
for _, popup in ipairs(behind) do
  if shown(popup) then after[#after + 1] = popup end
end
say("told " .. told:gsub("\n", " ") .. " | money " .. statics("PlayerInfoManager").Money .. " | then " ..
  table.concat(after, " "))
