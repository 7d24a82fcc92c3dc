# SPDX-License-Identifier: GPL-3.0-or-later
# Tests of the words for what failed.
add_executable(failure_text_test ${CMAKE_CURRENT_LIST_DIR}/FailureTextTest.cpp)
target_link_libraries(failure_text_test PRIVATE tumbo_ui_common Qt6::Test)
add_test(NAME failure_text_test COMMAND failure_text_test)

# Tests of the windows' one look and of what screen readers hear of a control.
add_executable(fixed_look_test ${CMAKE_CURRENT_LIST_DIR}/FixedLookTest.cpp)
target_include_directories(fixed_look_test PRIVATE ${PROJECT_SOURCE_DIR}/tests/ui/support)
target_link_libraries(fixed_look_test PRIVATE tumbo_ui_common Qt6::Test)
add_test(NAME fixed_look_test COMMAND fixed_look_test)
set_tests_properties(fixed_look_test PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

# Where the windows stand on the screen.
add_executable(window_placement_test ${CMAKE_CURRENT_LIST_DIR}/WindowPlacementTest.cpp)
target_link_libraries(window_placement_test PRIVATE tumbo_ui_common Qt6::Test)
add_test(NAME window_placement_test COMMAND window_placement_test)
