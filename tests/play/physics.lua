-- Dressed ragdolls fall and come to rest, and a car runs through one and over a ramp.
useTestPack()
startIn("ProvingGround")

wait(0.8)
screenshot("physics-impact")
wait(1.6)
screenshot("physics-ramp")
wait(1.5)
for _, tyre in ipairs(findAll("Wheel")) do tyre.BrakeTorque = 2000 end
for _, body in ipairs(findAll("Body")) do
    waitUntil(function() return body.Asleep end, 4, body.fullPath .. " to rest")
    assert(body.WorldCenterOfMass.y > 0, body.fullPath .. " sank")
end
assertNear(object("Car").position.y, 0, 0.05, "the car's height")
screenshot("physics-rest")
