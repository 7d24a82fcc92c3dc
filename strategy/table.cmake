# SPDX-License-Identifier: GPL-3.0-or-later
# The coach's table, computed by the build for the rules it builds; cmake/Install.cmake installs
# it with the game.
# A debug build leaves it to the game, which computes it on first need: unoptimised, the build
# would spend minutes on it. TUMBO_COACH_TABLE names the file, empty when there is none.
add_executable(tumbo_make_coach_table ${PROJECT_SOURCE_DIR}/tools/make-coach-table.cpp)
target_link_libraries(tumbo_make_coach_table PRIVATE tumbo_strategy)

if(NOT TUMBO_WITH_UI OR CMAKE_BUILD_TYPE STREQUAL "Debug")
    set(TUMBO_COACH_TABLE "")
else()
    set(TUMBO_COACH_TABLE ${PROJECT_BINARY_DIR}/app/coach.table)
    add_custom_command(
        OUTPUT ${TUMBO_COACH_TABLE}
        COMMAND tumbo_make_coach_table ${TUMBO_COACH_TABLE}
        DEPENDS tumbo_make_coach_table
        COMMENT "Computing the coach's table"
        VERBATIM
    )
    add_custom_target(tumbo_coach_table ALL DEPENDS ${TUMBO_COACH_TABLE})
endif()
