# SPDX-License-Identifier: GPL-3.0-or-later
# The score chart: the points it draws, its window over a player's history file, and the
# program's chart from its module.
add_executable(drawn_points_test ${CMAKE_CURRENT_LIST_DIR}/DrawnPointsTest.cpp)
target_link_libraries(drawn_points_test PRIVATE tumbo_ui_chart Qt6::Test)
add_test(NAME drawn_points_test COMMAND drawn_points_test)

add_executable(score_history_window_test ${CMAKE_CURRENT_LIST_DIR}/ScoreHistoryWindowTest.cpp)
target_include_directories(score_history_window_test PRIVATE ${PROJECT_SOURCE_DIR}/tests/ui/support)
target_link_libraries(score_history_window_test PRIVATE tumbo_ui_chart tumbo_translations Qt6::Test)
add_test(NAME score_history_window_test COMMAND score_history_window_test)
# The program's chart, loaded from its module; the test program itself links no Qt Charts.
add_executable(lazy_history_chart_test ${CMAKE_CURRENT_LIST_DIR}/LazyHistoryChartTest.cpp)
target_include_directories(lazy_history_chart_test PRIVATE ${PROJECT_SOURCE_DIR}/tests/ui/support)
target_link_libraries(lazy_history_chart_test PRIVATE tumbo_ui_common Qt6::Test)
target_compile_definitions(lazy_history_chart_test PRIVATE
    TUMBO_CHART_MODULE_DIR="$<TARGET_FILE_DIR:tumbo_chart_module>")
add_dependencies(lazy_history_chart_test tumbo_chart_module)
add_test(NAME lazy_history_chart_test COMMAND lazy_history_chart_test)
set_tests_properties(drawn_points_test score_history_window_test lazy_history_chart_test PROPERTIES
    ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 120)
