-- What a new player does while the guide leads: press whatever its hand points at, with keys or with fingers.
local guide = {}

-- The keys on the caps of the guided buttons, which a player at a keyboard presses. Any other element is clicked.
local KEYS = {Sprint = "Left Shift", Transformation = "T", Close = "Escape", ShopClose = "Escape"}

-- The element in the mask's hole, or nil while no mask is shown.
function guide.target()
  local mask = find("GuideMask")
  return mask and mask._target
end

-- The number of the tip on show, or nil.
function guide.tip()
  if not shown("UI/Popups/GuideTip") then return nil end
  return find("GuideManager").tipsIndex
end

function guide.finger(path, seconds)
  local at = screenPoint(path)
  touch(1, "down", at.x, at.y)
  if seconds then wait(seconds) else frames(2) end
  touch(1, "up", at.x, at.y)
  frames(2)
end

-- Presses an element as a player would: `how` is "keys" or "fingers".
function guide.press(element, how)
  local path = element.fullPath
  assert(reachable(path), path .. " is not reachable")
  if how == "fingers" then
    guide.finger(path)
  elseif KEYS[element.name] then
    tap(KEYS[element.name])
  else
    click(path)
  end
end

-- Waits for a mask and presses what it shows, after a screenshot of the step. Returns the pressed element's name.
function guide.follow(how, shot, seconds)
  local target = waitUntil(guide.target, seconds or 5, "the guide to point at something")
  frames(2)
  assert(reachable(target.fullPath), "the guide points at " .. target.fullPath .. ", which is covered or hidden")
  if shot then screenshot(shot) end
  local name = target.name
  guide.press(target, how)
  return name
end

return guide
