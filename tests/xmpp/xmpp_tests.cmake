# SPDX-License-Identifier: GPL-3.0-or-later
# Tests of the link to the XMPP network, against prosody servers of their own on loopback.
find_package(Qt6 REQUIRED COMPONENTS Network)
add_library(tumbo_xmpp_test_support STATIC
    ${CMAKE_CURRENT_LIST_DIR}/support/CuttableRelay.cpp
    ${CMAKE_CURRENT_LIST_DIR}/support/CuttableRelay.h
    ${CMAKE_CURRENT_LIST_DIR}/support/DesktopWithoutKeyring.h
    ${CMAKE_CURRENT_LIST_DIR}/support/LinkWaits.h
    ${CMAKE_CURRENT_LIST_DIR}/support/ProsodyServer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/support/ProsodyServer.h
    ${CMAKE_CURRENT_LIST_DIR}/support/RawXmppClient.cpp
    ${CMAKE_CURRENT_LIST_DIR}/support/RawXmppClient.h
    ${CMAKE_CURRENT_LIST_DIR}/support/TestAuthority.cpp
    ${CMAKE_CURRENT_LIST_DIR}/support/TestAuthority.h
)
target_include_directories(tumbo_xmpp_test_support PUBLIC ${CMAKE_CURRENT_LIST_DIR}/support)
target_link_libraries(tumbo_xmpp_test_support PUBLIC tumbo_xmpp Qt6::Network Qt6::Test)

add_executable(xmpp_connect_test ${CMAKE_CURRENT_LIST_DIR}/XmppConnectTest.cpp)
add_executable(xmpp_room_test ${CMAKE_CURRENT_LIST_DIR}/XmppRoomTest.cpp)
add_executable(xmpp_federation_test ${CMAKE_CURRENT_LIST_DIR}/XmppFederationTest.cpp)

foreach(xmpp_test xmpp_connect_test xmpp_room_test xmpp_federation_test)
    target_link_libraries(${xmpp_test} PRIVATE tumbo_xmpp_test_support)
    add_test(NAME ${xmpp_test} COMMAND ${xmpp_test})
    set_tests_properties(${xmpp_test} PROPERTIES TIMEOUT 300 LABELS xmpp)
endforeach()

# The password where no keyring answers; needs no server.
add_executable(credential_store_test ${CMAKE_CURRENT_LIST_DIR}/CredentialStoreTest.cpp)
target_link_libraries(credential_store_test PRIVATE tumbo_xmpp Qt6::Test)
target_include_directories(credential_store_test PRIVATE ${CMAKE_CURRENT_LIST_DIR}/support)
add_test(NAME credential_store_test COMMAND credential_store_test)
set_tests_properties(credential_store_test PROPERTIES TIMEOUT 120 LABELS xmpp)

# The Play Online window wired to the network, two players on one server.
add_executable(online_session_test ${CMAKE_CURRENT_LIST_DIR}/OnlineSessionTest.cpp)
target_link_libraries(online_session_test PRIVATE tumbo_program tumbo_xmpp_test_support)
add_test(NAME online_session_test COMMAND online_session_test)
set_tests_properties(online_session_test PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300 LABELS xmpp)
