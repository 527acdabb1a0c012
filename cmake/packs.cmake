# The packer itself knows what is out of date, so it runs on every build. Builds of every kind share its cache.
add_custom_target(pack ALL
    COMMAND packer content ${CMAKE_BINARY_DIR}/pack
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Packing the content")
add_custom_target(test_pack ALL
    COMMAND packer tests/content ${CMAKE_BINARY_DIR}/test-pack --base-content content --base-pack ${CMAKE_BINARY_DIR}/pack
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Packing the tests' content")
add_dependencies(test_pack pack)
