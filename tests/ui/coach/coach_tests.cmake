# SPDX-License-Identifier: GPL-3.0-or-later
add_executable(coach_window_test ${CMAKE_CURRENT_LIST_DIR}/CoachWindowTest.cpp)
target_include_directories(coach_window_test PRIVATE
    ${PROJECT_SOURCE_DIR}/tests/engine
    ${PROJECT_SOURCE_DIR}/tests/ui/support
)
target_link_libraries(coach_window_test PRIVATE tumbo_ui_coach tumbo_ui_main tumbo_translations
    Qt6::Test)
add_test(NAME coach_window_test COMMAND coach_window_test)
set_tests_properties(coach_window_test PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
