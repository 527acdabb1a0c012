-- Reading the screen and walking through the menus.
local menus = {}

--- How many of the texts on show are exactly this one.
function menus.count(text)
  local count = 0
  for _, shownText in ipairs(texts()) do
    if shownText == text then count = count + 1 end
  end
  return count
end

function menus.expectText(text, seconds)
  waitUntil(function() return menus.count(text) > 0 end, seconds or 1, 'the text "' .. text .. '"')
end

--- Clicks an element as soon as its panel has faded in.
function menus.press(path)
  waitUntil(function() return reachable(path) end, 2, path)
  click(path)
end

function menus.expectScene(name)
  waitUntil(function() return scene() == name end, 10, 'the scene "' .. name .. '"')
  frames(2)
  waitUntil(function() return not object("WaitingPanel") or not shown("WaitingPanel") end, 1, "the quality to be applied")
  frames(2)
end

--- From the menu into the game.
function menus.play()
  menus.expectScene("Menu")
  menus.press("PlayButton")
  menus.expectScene("Game")
end

return menus
