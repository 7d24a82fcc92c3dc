# SPDX-License-Identifier: GPL-3.0-or-later
# What makes the build slow is the same few headers parsed again for every source file: Qt's and
# GoogleTest's take longer than most files' own code. They are precompiled once per folder and
# every program and library of the folder reuses them.
option(TUMBO_SHARED_HEADERS "Precompile the headers the sources of a folder share" ON)

# tumbo_share_headers(<name> TARGETS <target>... LIBRARIES <library>... HEADERS <header>...
#                     [OPTIONS <option>...])
# Precompiles the headers in a library of their own, <name>, built with the compile options of
# the libraries given (and OPTIONS), and lets each target reuse them. Every target must compile
# with the same options, or the compiler quietly parses the headers itself.
function(tumbo_share_headers name)
    cmake_parse_arguments(PARSE_ARGV 1 SHARE "" "" "TARGETS;LIBRARIES;HEADERS;OPTIONS")
    if(NOT TUMBO_SHARED_HEADERS OR NOT SHARE_TARGETS)
        return()
    endif()
    # Another folder's targets may reuse headers made already, where they compile alike.
    if(NOT TARGET ${name})
        set(source ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
        file(CONFIGURE OUTPUT ${source} CONTENT "// The headers of ${name}, precompiled.\n")
        add_library(${name} OBJECT ${source})
        target_link_libraries(${name} PRIVATE ${SHARE_LIBRARIES})
        target_compile_options(${name} PRIVATE ${SHARE_OPTIONS})
        target_precompile_headers(${name} PRIVATE ${SHARE_HEADERS})
        set_target_properties(${name} PROPERTIES AUTOMOC OFF)
        # Programs are compiled position-independent for a program, not for a library.
        list(GET SHARE_TARGETS 0 first)
        get_target_property(type ${first} TYPE)
        if(type STREQUAL "EXECUTABLE")
            set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
            target_compile_options(${name} PRIVATE -fPIE)
        endif()
    endif()
    foreach(target IN LISTS SHARE_TARGETS)
        target_precompile_headers(${target} REUSE_FROM ${name})
    endforeach()
endfunction()

# The tests' own code is compiled with little optimisation and with the debugging data a
# backtrace needs, lines and functions: it checks the game's code, which keeps its own, and
# most of its time goes to the optimiser and to full debugging data otherwise.
set(TUMBO_TEST_CODE_OPTIONS $<$<NOT:$<CONFIG:Debug>>:-O1$<SEMICOLON>-g1>)

# tumbo_links(<variable> <target> <library>): whether the target links the library, itself or
# through the libraries it links.
function(tumbo_links variable target library)
    set(${variable} FALSE PARENT_SCOPE)
    set(pending ${target})
    set(seen)
    while(pending)
        list(POP_FRONT pending current)
        if(current STREQUAL library)
            set(${variable} TRUE PARENT_SCOPE)
            return()
        endif()
        if(NOT TARGET ${current} OR current IN_LIST seen)
            continue()
        endif()
        list(APPEND seen ${current})
        get_target_property(type ${current} TYPE)
        set(property INTERFACE_LINK_LIBRARIES)
        if(current STREQUAL target)
            set(property LINK_LIBRARIES)
        endif()
        get_target_property(libraries ${current} ${property})
        if(libraries)
            list(APPEND pending ${libraries})
        endif()
    endwhile()
endfunction()

# tumbo_lighten_tests(<name> LINKING <library>... [NOT_LINKING <library>...]
#                     LIBRARIES <library>... HEADERS <header>...)
# The test programs of this folder: their code lightly optimised, and the common headers shared
# by those that link each library of LINKING and none of NOT_LINKING, which compile with the
# options of LIBRARIES.
function(tumbo_lighten_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 TESTS "" "" "LINKING;NOT_LINKING;LIBRARIES;HEADERS")
    get_property(targets DIRECTORY PROPERTY BUILDSYSTEM_TARGETS)
    set(sharing)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(NOT type STREQUAL "EXECUTABLE")
            continue()
        endif()
        target_compile_options(${target} PRIVATE ${TUMBO_TEST_CODE_OPTIONS})
        set(shares TRUE)
        foreach(library IN LISTS TESTS_LINKING)
            tumbo_links(links ${target} ${library})
            if(NOT links)
                set(shares FALSE)
            endif()
        endforeach()
        foreach(library IN LISTS TESTS_NOT_LINKING)
            tumbo_links(links ${target} ${library})
            if(links)
                set(shares FALSE)
            endif()
        endforeach()
        if(shares)
            list(APPEND sharing ${target})
            # A test includes the toolkit's code made of it itself, leaving that file empty:
            # the shared headers would be all it had to read.
            set_source_files_properties(
                ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp
                PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
        endif()
    endforeach()
    tumbo_share_headers(${name} TARGETS ${sharing} LIBRARIES ${TESTS_LIBRARIES}
        HEADERS ${TESTS_HEADERS} OPTIONS ${TUMBO_TEST_CODE_OPTIONS})
endfunction()
