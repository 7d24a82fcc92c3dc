# SPDX-License-Identifier: GPL-3.0-or-later
# Qt's SHA-256, as the program hands it to the online protocol, against OpenSSL's that the
# protocol's own tests use.
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
add_executable(qt_sha256_test ${CMAKE_CURRENT_LIST_DIR}/QtSha256Test.cpp)
target_include_directories(qt_sha256_test PRIVATE ${PROJECT_SOURCE_DIR}/tests/net)
target_link_libraries(qt_sha256_test PRIVATE tumbo_ui_common tumbo_net OpenSSL::Crypto Qt6::Test)
add_test(NAME qt_sha256_test COMMAND qt_sha256_test)
