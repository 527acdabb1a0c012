-- What a new player does when a training hint pops up: reads it, and taps it away or does what it asks.
local hints = {}

local PANEL = "UI/Popups/Training"
local STICK = "OnGroundControls/Move"
-- Tap hints answered with keys so far.
local tapKeys = 0

-- The hint on show, or nil.
function hints.current()
  local manager = find("TrainingManager")
  return manager and manager.currentTraining
end

local function over(name)
  local current = hints.current()
  return not current or current.TrainingName ~= name
end

-- Answers the hint on show, if there is one, after a screenshot named after it: with "fingers", "keys" or the mouse.
-- Returns the hint's name.
function hints.answer(how, shot)
  local hint = hints.current()
  if not hint then return nil end
  frames(2)
  local name, element = hint.TrainingName, hint.ObjectForActive
  assert(shown(PANEL .. "/Text/Message"), "the hint " .. name .. " shows its text")
  assert(not statics("BackButton").BackButtonsActive, "the back buttons are off while the hint " .. name .. " shows")
  assertNear(screenPoint(PANEL .. "/Ring"), screenPoint(element.fullPath), 2, "the middle of the frame round " .. name)
  -- The frames take the element's shape: a round control is lit and ringed round, not boxed.
  local function round(path, look)
    local size = areaSize(path)
    return look and look.radius * 2 >= math.min(size.x, size.y)
  end
  if round(element.fullPath, element:get("Picture")) then
    for _, frame in ipairs({"Pointer", "Ring"}) do
      local path = PANEL .. "/" .. frame
      assert(round(path, object(path):get("Picture")), "the round " .. name .. " in a round " .. frame)
    end
  end
  if shot then screenshot(shot .. name) end
  if hint.className == "TrainingInput" then
    -- It asks for the stick, which lies under the hint: forwards and sideways at once, as it says. The view stays as
    -- it was: the look pad beneath the stick is not dragged too.
    local view = find("CameraManager").ViewCamera
    local tilt = view.forward.y
    if how == "fingers" then
      local stick = screenPoint(STICK)
      touch(3, "down", stick.x, stick.y)
      frames(2)
      touch(3, "move", stick.x + 70, stick.y + 70)
      waitUntil(function() return over(name) end, 4, "the hint " .. name .. " to see the stick used")
      touch(3, "up", stick.x + 70, stick.y + 70)
    else
      key("W", true)
      key("D", true)
      waitUntil(function() return over(name) end, 4, "the hint " .. name .. " to see the keys used")
      key("W", false)
      key("D", false)
    end
    assertNear(view.forward.y, tilt, 0.15, "the view's tilt after the hint " .. name)
  else
    assertEqual(timeScale(), 0, "the game while the hint " .. name .. " shows")
    if how == "fingers" then
      -- Anywhere on the dark, below the card.
      local card = screenPoint(PANEL .. "/Card")
      touch(3, "down", card.x, card.y - 150)
      frames(2)
      touch(3, "up", card.x, card.y - 150)
    elseif how == "keys" then
      -- Esc and Enter go on as a tap does, the one hint and the other.
      tapKeys = tapKeys + 1
      tap(tapKeys % 2 == 1 and "Escape" or "Return")
    else
      click(hint.fullPath)
    end
    waitUntil(function() return over(name) end, 2, "the hint " .. name .. " to go")
    assert(not shown("UI/Canvas/PausePanel"), "the key that answered " .. name .. " paused nothing besides")
  end
  frames(2)
  assert(hints.current() or statics("BackButton").BackButtonsActive, "the back buttons are on again after the hint " .. name)
  return name
end

-- Lets frames pass until `condition` holds, answering every hint that shows meanwhile.
function hints.waitUntil(how, condition, seconds, what, shot)
  return waitUntil(function()
    hints.answer(how, shot)
    return condition()
  end, seconds, what)
end

return hints
