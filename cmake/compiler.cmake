# Compiler settings, and the three kinds of target that the project is made of.

set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

set(COMMON_FLAGS
    -std=c++20 -g1 -gdwarf-4 -fPIE -Wall -Wextra -Werror -Wno-missing-field-initializers
    -ffp-contract=off -fno-math-errno -DGLM_FORCE_CTOR_INIT -DFMT_SHARED -I${CMAKE_SOURCE_DIR})
set(OPTIMIZE_HOT -O2)
set(OPTIMIZE_RULES -O1)
if(SANITIZE)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=undefined)
    list(APPEND COMMON_FLAGS ${sanitizers} -fno-omit-frame-pointer)
    add_link_options(${sanitizers})
    set(OPTIMIZE_HOT -O1)
    set(OPTIMIZE_RULES -O0)
endif()
if(FUZZ)
    # Every source feeds the fuzzers' search, and the sanitizers catch what a damaged input does.
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=undefined)
    list(APPEND COMMON_FLAGS ${sanitizers} -fsanitize=fuzzer-no-link -fno-omit-frame-pointer)
    add_link_options(${sanitizers})
    set(OPTIMIZE_HOT -O1)
    set(OPTIMIZE_RULES -O1)
endif()
add_compile_options(${COMMON_FLAGS})
add_link_options(-fuse-ld=mold)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env
        CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_PCH_EXTSUM=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# A precompiled header holds the absolute paths of its checkout, so each checkout makes its own. ccache is given a sum
# of the preprocessed text in its place, which lets checkouts share everything that is compiled behind it.
function(precompiled_header name header optimize)
    set(pch ${CMAKE_BINARY_DIR}/${name}.pch)
    set(compile ${CMAKE_CXX_COMPILER} ${COMMON_FLAGS} ${optimize} -x c++-header ${CMAKE_SOURCE_DIR}/${header})
    add_custom_command(OUTPUT ${pch}
        COMMAND ${compile} -E -P -dD | sha1sum > ${pch}.sum
        COMMAND ${compile} -fpch-instantiate-templates -Xclang -fno-pch-timestamp -MD -MF ${pch}.d -o ${pch}
        DEPFILE ${pch}.d
        COMMENT "Precompiling ${header} for the ${name}")
    add_custom_target(${name}_pch DEPENDS ${pch})
    set(${name}_pch_flags ${optimize} "SHELL:-include-pch ${pch}" PARENT_SCOPE)
endfunction()

# Every source below a folder, but for the mains of programs (main.cpp, and each fuzzer's), compiled behind the
# precompiled header `pch`.
function(source_library name pch folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$|_fuzz\\.cpp$")
    if(NOT sources)
        set(sources ${CMAKE_BINARY_DIR}/no_sources.cpp)
        file(CONFIGURE OUTPUT ${sources} CONTENT "")
    endif()
    add_library(${name} OBJECT ${sources})
    target_compile_options(${name} PRIVATE ${${pch}_pch_flags})
    set_source_files_properties(${sources} PROPERTIES OBJECT_DEPENDS ${CMAKE_BINARY_DIR}/${pch}.pch)
    add_dependencies(${name} ${pch}_pch)
endfunction()

function(program name main)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${ARGN} libraries)
endfunction()
