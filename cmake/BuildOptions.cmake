# SPDX-License-Identifier: GPL-3.0-or-later
#
# brenvola_build_options: the warnings, compile definitions and sanitizer
# flags of the project's own code. Every library and program of the project
# links it (PRIVATE); brenvola_check_build_options() makes sure none forgets.

option(BRENVOLA_WERROR "Treat compiler warnings as errors" OFF)
option(BRENVOLA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

add_library(brenvola_build_options INTERFACE)

# Only Q_SIGNALS, Q_SLOTS and Q_EMIT: no bare signals, slots, emit or foreach.
target_compile_definitions(brenvola_build_options INTERFACE QT_NO_KEYWORDS)

if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(brenvola_build_options INTERFACE
        -Wall -Wextra -Wpedantic -Wshadow
        $<$<BOOL:${BRENVOLA_WERROR}>:-Werror>)
    # GCC 12 at -O3 reports copies inside libstdc++'s std::string, inlined
    # into assignments from a string_view, as overlapping (-Wrestrict) where
    # they are not; those stay warnings.
    if(BRENVOLA_WERROR AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU"
       AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
        target_compile_options(brenvola_build_options INTERFACE -Wno-error=restrict)
    endif()
    if(BRENVOLA_SANITIZE)
        target_compile_options(brenvola_build_options INTERFACE
            -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
        target_link_options(brenvola_build_options INTERFACE
            -fsanitize=address,undefined)
    endif()
elseif(BRENVOLA_WERROR OR BRENVOLA_SANITIZE)
    message(FATAL_ERROR "BRENVOLA_WERROR and BRENVOLA_SANITIZE need GCC or Clang")
endif()

# Fails the configuration when a program or library of the project does not
# link brenvola_build_options. Call it after all add_subdirectory().
function(brenvola_check_build_options)
    set(dirs ${PROJECT_SOURCE_DIR})
    while(dirs)
        list(POP_FRONT dirs dir)
        get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
        list(APPEND dirs ${subdirs})
        get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
        foreach(target IN LISTS targets)
            get_target_property(type ${target} TYPE)
            # Object libraries are Qt's compiled resources.
            if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY)$")
                get_target_property(libraries ${target} LINK_LIBRARIES)
                if(NOT brenvola_build_options IN_LIST libraries)
                    message(FATAL_ERROR
                        "${target} (${dir}) does not link brenvola_build_options; add\n"
                        "  target_link_libraries(${target} PRIVATE brenvola_build_options)")
                endif()
            endif()
        endforeach()
    endwhile()
endfunction()
