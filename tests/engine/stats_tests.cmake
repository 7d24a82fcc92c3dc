# SPDX-License-Identifier: GPL-3.0-or-later
# The stat board's figures and the score chart's series, from history lines given as plain strings.
add_executable(tumbo_stats_tests
    ${CMAKE_CURRENT_LIST_DIR}/ScoreHistoryTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StatFiguresTest.cpp
)
target_include_directories(tumbo_stats_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(tumbo_stats_tests PRIVATE tumbo_engine GTest::gtest_main)
tumbo_add_gtest(tumbo_stats_tests)
