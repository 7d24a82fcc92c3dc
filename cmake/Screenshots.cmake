# SPDX-License-Identifier: GPL-3.0-or-later
# The store page's screenshots, made by tools/make-screenshots on a display of its own, from the
# program and the tests' scripted dice and windows' helpers. Built with the tests, so that a change
# to the program cannot break it unseen; run on asking only.
add_executable(tumbo_make_screenshots
    ${PROJECT_SOURCE_DIR}/tools/make-screenshots.cpp)
target_include_directories(tumbo_make_screenshots PRIVATE
    ${PROJECT_SOURCE_DIR}/tests/engine
    ${PROJECT_SOURCE_DIR}/tests/ui/support
    ${PROJECT_SOURCE_DIR}/tests/ui/roster)
target_link_libraries(tumbo_make_screenshots PRIVATE tumbo_program Qt6::Test)
if(TUMBO_COACH_TABLE)
    add_dependencies(tumbo_make_screenshots tumbo_coach_table tumbo_chart_module)
endif()
target_compile_definitions(tumbo_make_screenshots PRIVATE
    TUMBO_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    TUMBO_COACH_TABLE="${TUMBO_COACH_TABLE}"
    TUMBO_CHART_MODULE_DIR="$<TARGET_FILE_DIR:tumbo_chart_module>")
