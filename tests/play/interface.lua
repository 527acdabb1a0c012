-- Clicks reach what a person could reach, and nothing else.
useTestPack()
startIn("Gallery")

local function refused(path, reason)
    local clicked, message = pcall(click, path)
    assert(not clicked and tostring(message):find(reason), path .. ": " .. tostring(message))
end

click("Details/Hints")
assert(object("Details/Hints"):get("Checkbox").On, "the mouse did not switch the hints on")
captureMouse(true)
click("Details/Hints/Label")
assert(not object("Details/Hints"):get("Checkbox").On, "the finger did not switch the hints off")
captureMouse(false)

object("Dimmer").active = true
refused("Window/Close", "covered by Dimmer")
object("Dimmer").active = false

assert(table.concat(texts(), "|"):find("Garage"))
click("Window/Close")
assert(not table.concat(texts(), "|"):find("Garage"))
refused("Window/Close", "hidden")
