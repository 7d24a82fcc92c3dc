# SPDX-License-Identifier: GPL-3.0-or-later
# How to Play: its figures against the game's own rules, its reading by screen reader and keys.
add_executable(how_to_play_test ${CMAKE_CURRENT_LIST_DIR}/HowToPlayTest.cpp)
target_include_directories(how_to_play_test PRIVATE
    ${PROJECT_SOURCE_DIR}/tests/engine
    ${PROJECT_SOURCE_DIR}/tests/ui/support
)
# The board's own row names, which the window must use.
target_link_libraries(how_to_play_test PRIVATE tumbo_ui_help tumbo_ui_main Qt6::Test)
add_test(NAME how_to_play_test COMMAND how_to_play_test)
set_tests_properties(how_to_play_test PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)
