-- The developer overlay's windows, handled as a developer would.

local overlay = {}

-- Whether a list, such as the open windows or the texts on show, holds this one.
function overlay.has(list, wanted)
  for _, item in ipairs(list) do
    if item == wanted then return true end
  end
  return false
end

-- A double tap on a window's title folds it away or opens it again.
function overlay.fold(title)
  local area = devWindowArea(title)
  local x, y = area.x + 80, area.y + area.height - 9
  for _ = 1, 2 do
    touch(3, "down", x, y)
    frames(1)
    touch(3, "up", x, y)
    frames(1)
  end
  frames(1)
end

return overlay
