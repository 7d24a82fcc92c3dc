# SPDX-License-Identifier: GPL-3.0-or-later
# The figures of the personal stat board and the score chart, computed from a player's history
# lines.
target_sources(tumbo_engine PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/ScoreHistory.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ScoreHistory.h
    ${CMAKE_CURRENT_LIST_DIR}/ScoreHistoryChart.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ScoreHistoryChart.h
    ${CMAKE_CURRENT_LIST_DIR}/StatFigures.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StatFigures.h
)
