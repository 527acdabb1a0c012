# The packer itself knows what is out of date, so it runs on every build. Builds of every kind share its cache.
# The graphics driver that takes the item pictures leaks at exit.
set(run_packer env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:packer>)

add_custom_target(default_pack ALL
    COMMAND ${run_packer}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Packing the content")

add_custom_target(test_pack ALL
    COMMAND ${run_packer} --content tests/content --pack ${CMAKE_BINARY_DIR}/test-pack
        --base-content content --base-pack ${CMAKE_BINARY_DIR}/pack
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Packing the tests' content")

add_dependencies(default_pack packer)
add_dependencies(test_pack default_pack)

# A city nine times the island's area, from the same plan on a larger grid, for measuring how the game scales. Only
# `./check bench` packs it.
add_custom_target(bench_pack
    COMMAND ${run_packer} --content bench/content --pack ${CMAKE_BINARY_DIR}/bench-pack
        --base-content content --base-pack ${CMAKE_BINARY_DIR}/pack
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Packing the larger city")
add_dependencies(bench_pack default_pack)
