# SPDX-License-Identifier: GPL-3.0-or-later
add_executable(tumbo_roster_tests
    ${CMAKE_CURRENT_LIST_DIR}/RosterCopiesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RosterFileTest.cpp
)
target_include_directories(tumbo_roster_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(tumbo_roster_tests PRIVATE tumbo_engine GTest::gtest_main)
tumbo_add_gtest(tumbo_roster_tests)
tumbo_add_unprivileged_test(tumbo_roster_tests_as_ordinary_user tumbo_roster_tests)
