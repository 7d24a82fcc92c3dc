# SPDX-License-Identifier: GPL-3.0-or-later
# The score chart: the points it draws, and its window over a player's history file.
add_executable(drawn_points_test ${CMAKE_CURRENT_LIST_DIR}/DrawnPointsTest.cpp)
target_link_libraries(drawn_points_test PRIVATE tumbo_ui_chart Qt6::Test)
add_test(NAME drawn_points_test COMMAND drawn_points_test)

add_executable(score_history_window_test ${CMAKE_CURRENT_LIST_DIR}/ScoreHistoryWindowTest.cpp)
target_include_directories(score_history_window_test PRIVATE ${PROJECT_SOURCE_DIR}/tests/ui/support)
target_link_libraries(score_history_window_test PRIVATE tumbo_ui_chart Qt6::Test)
add_test(NAME score_history_window_test COMMAND score_history_window_test)
set_tests_properties(drawn_points_test score_history_window_test PROPERTIES
    ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 120)
