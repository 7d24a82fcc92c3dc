# SPDX-License-Identifier: GPL-3.0-or-later
# The whole program, driven through its windows from an empty roster to an abandoned game.
add_executable(end_to_end_test ${CMAKE_CURRENT_LIST_DIR}/EndToEndTest.cpp)
target_include_directories(end_to_end_test PRIVATE
    ${PROJECT_SOURCE_DIR}/tests/engine
    ${PROJECT_SOURCE_DIR}/tests/ui/support
)
target_link_libraries(end_to_end_test PRIVATE tumbo_program Qt6::Test)
add_test(NAME end_to_end_test COMMAND end_to_end_test)
set_tests_properties(end_to_end_test PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
