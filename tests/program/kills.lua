-- Plays on a profile that outlives it until it is killed. In every frame the game's wallet and two marks change
-- together; whatever kill came before, the profile holds all three as one frame left them.
local player = require "player"

local mark = stored("KillMark")
assertEqual(stored("KillMarkAgain"), mark, "the second mark")
player.startGame()
local wallet = find("PlayerInfoManager")
if mark then assertEqual(wallet:GetInfoValue("Gems"), mark, "the gems") end
print(("playing from mark %d"):format(mark or 0))
io.stdout:flush()

mark = mark or 0
key("W", true)
while true do
  mark = mark + 1
  store("KillMark", mark)
  wallet:SetInfoValue("Gems", mark)
  store("KillMarkAgain", mark)
  look(math.random(-20, 20), 0)
  key("Mouse1", math.random() < 0.3)
  frames(1)
end
