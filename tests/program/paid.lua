-- Plays on a profile that outlives it, one stage of PAID_STAGE each start: "quest" walks "Precinct favour" to its
-- pay, "purchase" buys a knife, and "check" only reads. Each stage tells what it left, so that a kill soon after can
-- be held against what the next start finds.
local player = require "player"
local quests = require "quests"
local shop = require "shop"

local function say(text)
  print(text)
  io.stdout:flush()
end

local function expected(name) return tonumber(os.getenv(name)) end

local stage = os.getenv("PAID_STAGE")
if stage == "quest" then
  for _, name in ipairs({"Special delivery", "Town hall papers", "Clinic run"}) do
    statics("QwestProfile"):MarkDone(name)
  end
end
player.startGame()
local wallet = statics("PlayerInfoManager")

if expected("PAID_MONEY") then
  assert(statics("QwestProfile"):IsDone("Precinct favour"), "the quest is done")
  assertEqual(wallet.Money, expected("PAID_MONEY"), "the money")
  assertEqual(wallet.Experience, expected("PAID_EXPERIENCE"), "the experience")
end
if expected("KNIVES") then assertEqual(shop.owned("Knife"), expected("KNIVES"), "the knives owned") end

local function report(what)
  say(("%s money %d experience %d knives %d"):format(what, wallet.Money, wallet.Experience, shop.owned("Knife")))
end

if stage == "quest" then
  local hub = find("GameEventManager")
  -- The mission centre offers it once it opens, and taken there it waits on the map.
  local favour = waitUntil(function() return quests.offered("Precinct favour") end, 15, "the quest to be offered")
  hub:PlaceQuestOnMap(favour)
  assert(hub:StartQwest(favour), "the quest starts")
  local before = wallet.Money
  while wallet.Money < before + 900 do
    quests.readDialogs()
    if quests.task() then player.placeAt(quests.target()) end
    frames(5)
  end
  assert(statics("QwestProfile"):IsDone("Precinct favour"), "the quest is done once it pays")
  report("paid")
elseif stage == "purchase" then
  find("PlayerInfoManager"):SetInfoValue("LvL", 10)
  shop.open()
  shop.select("Knife")
  shop.buySelected()
  waitUntil(function() return shop.owned("Knife") > (expected("KNIVES") or 0) end, 2, "the knife to be bought")
  report("bought")
else
  report("found")
end
-- Play goes on until the kill.
key("W", true)
while true do frames(1) end
