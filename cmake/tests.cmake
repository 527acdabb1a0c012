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

# Each playtest plays on seed 1 as "play.NAME", and on the seeds of seeds.cmake.in as "play.NAME@SEED".
set(playtests "")
function(add_playtest name script)
    set(environment BUILD=${CMAKE_BINARY_DIR} ${ARGN})
    add_test(NAME ${name} COMMAND playtest ${script} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
    # These are the long ones, so they start first.
    set_tests_properties(${name} PROPERTIES TIMEOUT ${TEST_SECONDS} COST 10 ENVIRONMENT "${environment}")
    list(JOIN environment " " environment)
    set(playtests "${playtests}add_playtest(${name} ${script} ${environment})\n" PARENT_SCOPE)
endfunction()

file(GLOB scripts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/play/*.lua)
foreach(script IN LISTS scripts)
    cmake_path(GET script STEM name)
    if(name STREQUAL "profile_damage")
        # The damaged keys take long, most of all under the sanitizers: four runs share them.
        foreach(share 1 2 3 4)
            set(suffix _${share})
            if(share EQUAL 1)
                set(suffix "")
            endif()
            add_playtest(play.${name}${suffix} ${script} PROFILE_DAMAGE_SHARE=${share}/4)
        endforeach()
    else()
        add_playtest(play.${name} ${script})
    endif()
endforeach()
# Seeds on which a playtest met a fault of the game that no smaller test shows, played in each build as
# "play.NAME@SEED" (but for the sanitizers' build): on 136858 a police troop carrier runs up on the pavement nose first
# between a shop front and a tree; on 83887 a police tank that ran past its corner, and on 679177 a wild transformer
# car that a wall kept from turning, were led back along their own tracks instead of on to the hero; on 656352 a
# passer-by who took up walking again in the road walked along it to the far end of his lane, and on 30295 one headed
# back across the road for the lane behind a taxi that waited for him as he waited for it; on 989806 the hero, with
# auto-aim off, held the submachine gun a little further out, and its shots ran beside the man in the crosshair; on
# 79285 a patrol car that set out facing away from the hero crawled between two wedges in a bay by a building, each
# manoeuvre undoing the last, since the crawl counted as getting free.
set(FAULT_SEEDS police:136858 police:832312 police:79285 five_stars:83887 five_stars:679177 traffic:656352 traffic:30295
    driving:153854 shooting:989806)
if(SANITIZE)
    set(FAULT_SEEDS "")
endif()
foreach(case IN LISTS FAULT_SEEDS)
    string(REPLACE ":" ";" case ${case})
    list(GET case 0 name)
    list(GET case 1 seed)
    add_test(NAME play.${name}@${seed} COMMAND playtest --seed ${seed} tests/play/${name}.lua
        WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
    set_tests_properties(play.${name}@${seed} PROPERTIES
        TIMEOUT ${TEST_SECONDS} COST 10 ENVIRONMENT BUILD=${CMAKE_BINARY_DIR})
endforeach()
# A plain build plays them on a second fixed seed as well; the sanitizers' build, which is slow, on the first only.
set(SECOND_SEEDS 259188)
if(SANITIZE)
    set(SECOND_SEEDS "")
endif()
set(PLAYTESTS "${playtests}")
configure_file(cmake/seeds.cmake.in seeds.cmake @ONLY)
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${CMAKE_BINARY_DIR}/seeds.cmake)

test_each(program *_test.sh bash)
if(NOT SANITIZE)
    test_each(checks *.sh bash)
endif()

configure_file(cmake/unit_tests.cmake.in unit_tests.cmake @ONLY)
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${CMAKE_BINARY_DIR}/unit_tests.cmake)
