# SPDX-License-Identifier: GPL-3.0-or-later
# Tests of the version information and the About box.
add_executable(about_test ${CMAKE_CURRENT_LIST_DIR}/AboutTest.cpp)
target_include_directories(about_test PRIVATE
    ${PROJECT_SOURCE_DIR}/tests/engine
    ${PROJECT_SOURCE_DIR}/tests/ui/support
)
# The test checks that the program reports the version and name of the project it was built as.
target_compile_definitions(about_test PRIVATE
    TUMBO_TEST_PROJECT_NAME="${PROJECT_NAME}"
    TUMBO_TEST_PROJECT_VERSION="${PROJECT_VERSION}"
    TUMBO_TEST_PROJECT_VERSION_MAJOR="${PROJECT_VERSION_MAJOR}"
    TUMBO_TEST_PROJECT_VERSION_MINOR="${PROJECT_VERSION_MINOR}"
)
# Only tumbo_ui_about brings the picture, as in a program: the test fails if it goes missing.
target_link_libraries(about_test PRIVATE tumbo_ui_about tumbo_ui_main Qt6::Test)
add_test(NAME about_test COMMAND about_test)
set_tests_properties(about_test PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 120)
