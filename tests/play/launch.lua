-- The game starts on a fresh profile and again on the same one, and runs without an error.
local first = scene()
wait(2)
assert(find("Camera"), "nothing looks at the scene")
screenshot("launch")

restart()
assertEqual(scene(), first, "the first scene")
wait(1)
