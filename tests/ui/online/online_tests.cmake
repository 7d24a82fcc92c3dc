# SPDX-License-Identifier: GPL-3.0-or-later
# The Play Online window, and the check of the addresses typed into it.
add_executable(xmpp_address_test ${CMAKE_CURRENT_LIST_DIR}/XmppAddressTest.cpp)
target_link_libraries(xmpp_address_test PRIVATE tumbo_ui_online Qt6::Test)
add_test(NAME xmpp_address_test COMMAND xmpp_address_test)

add_executable(online_window_test ${CMAKE_CURRENT_LIST_DIR}/OnlineWindowTest.cpp)
target_include_directories(online_window_test PRIVATE ${PROJECT_SOURCE_DIR}/tests/ui/support)
target_link_libraries(online_window_test PRIVATE tumbo_ui_online tumbo_translations Qt6::Test)
add_test(NAME online_window_test COMMAND online_window_test)
set_tests_properties(online_window_test PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    TIMEOUT 120)
