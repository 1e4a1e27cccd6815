set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Checksums and the puzzle generator rely on wrapping integers and on unfused float arithmetic.
add_compile_options(-fwrapv -ffp-contract=off)

# Designated initialisers leave fields at their defaults on purpose.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
# CI and the developer presets turn warnings into errors. The default build does not, so that a newer compiler's
# new warnings do not stop a packager's build.
option(BRIMVAST_WERROR "Treat compiler warnings as errors" OFF)
if(BRIMVAST_WERROR)
    add_compile_options(-Werror)
endif()
# A developer's build says so in its crash records, which then name the device. Only the developers' presets
# turn it on: no build type implies it, so a packager's build never identifies the player's machine.
option(BRIMVAST_DEVELOPER_BUILD "Mark the build as a developer's in its crash records" OFF)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 raises these falsely inside std::string and std::optional.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()

if(BRIMVAST_SANITIZE)
    add_compile_options(-fsanitize=${BRIMVAST_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${BRIMVAST_SANITIZE})
endif()
# ThreadSanitizer stops the picture tools on races inside the libraries that they draw with, which it cannot
# see into, so a tree may build the tools that run during the build without the sanitizers.
option(BRIMVAST_SANITIZE_TOOLS "Build the tools that run during the build with the sanitizers too" ON)

# Called by the folder of a tool that runs during the build: takes the sanitizers off its targets when the
# tools are to be built without them.
function(brimvast_build_tool)
    if(BRIMVAST_SANITIZE AND NOT BRIMVAST_SANITIZE_TOOLS)
        foreach(property IN ITEMS COMPILE_OPTIONS LINK_OPTIONS)
            get_directory_property(options ${property})
            list(FILTER options EXCLUDE REGEX "^-fsanitize")
            set_directory_properties(PROPERTIES ${property} "${options}")
        endforeach()
    endif()
endfunction()

# Our presets ask for ccache and mold; a build that does not ask uses neither, whatever is installed.
option(BRIMVAST_CCACHE "Compile through ccache" OFF)
option(BRIMVAST_MOLD "Link with mold" OFF)
if(BRIMVAST_CCACHE)
    find_program(CCACHE ccache REQUIRED)
    # Relative paths let several checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
    set(CCACHE_WITH_HEADERS env CCACHE_SLOPPINESS=pch_defines,time_macros ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

# Parsing the standard library is most of a small file's compile time. Further arguments are further headers.
function(brimvast_precompile target)
    target_precompile_headers(${target} PRIVATE <algorithm> <array> <cmath> <coroutine> <functional> <map> <memory>
        <optional> <ranges> <span> <string> <vector> <fmt/format.h> ${ARGN})
    if(BRIMVAST_CCACHE)
        set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER "${CCACHE_WITH_HEADERS}")
    endif()
endfunction()

if(BRIMVAST_MOLD)
    find_program(MOLD mold REQUIRED)
    add_link_options(-fuse-ld=mold)
endif()
