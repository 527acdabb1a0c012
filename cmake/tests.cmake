enable_testing()

set(TEST_SECONDS 300)
if(SANITIZE)
    set(TEST_SECONDS 1500)
endif()

# One test, named "kind.file", for each file that matches; the file is the last argument of the command.
function(test_each kind pattern)
    file(GLOB files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${kind}/${pattern})
    foreach(file IN LISTS files)
        cmake_path(GET file STEM name)
        add_test(NAME ${kind}.${name} COMMAND ${ARGN} ${file} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
        # These are the long ones, so they start first.
        set_tests_properties(${kind}.${name} PROPERTIES
            TIMEOUT ${TEST_SECONDS} COST 10 ENVIRONMENT BUILD=${CMAKE_BINARY_DIR})
    endforeach()
endfunction()

test_each(play *.lua playtest)
# The damaged keys take long, most of all under the sanitizers: four runs share them.
set_tests_properties(play.profile_damage PROPERTIES ENVIRONMENT "BUILD=${CMAKE_BINARY_DIR};PROFILE_DAMAGE_SHARE=1/4")
foreach(share 2 3 4)
    add_test(NAME play.profile_damage_${share} COMMAND playtest ${CMAKE_SOURCE_DIR}/tests/play/profile_damage.lua
        WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
    set_tests_properties(play.profile_damage_${share} PROPERTIES TIMEOUT ${TEST_SECONDS} COST 10
        ENVIRONMENT "BUILD=${CMAKE_BINARY_DIR};PROFILE_DAMAGE_SHARE=${share}/4")
endforeach()
test_each(program *_test.sh bash)
if(NOT SANITIZE)
    test_each(checks *.sh bash)
endif()

configure_file(cmake/unit_tests.cmake.in unit_tests.cmake @ONLY)
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${CMAKE_BINARY_DIR}/unit_tests.cmake)
