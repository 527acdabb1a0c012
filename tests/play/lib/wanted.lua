-- The police's interest in the hero, held where a test needs it.

local wanted = {}

-- Waits for something while the stars are held at a count.
function wanted.hold(stars, condition, seconds, what)
  local factions = find("FactionsManager")
  return waitUntil(function()
    factions:ChangePlayerRelations("Police", -2 * stars - 0.5 - factions:GetPlayerRelationsValue("Police"))
    return condition()
  end, seconds, what)
end

return wanted
