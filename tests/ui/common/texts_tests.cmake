# Tests of the words for what failed.
add_executable(failure_text_test ${CMAKE_CURRENT_LIST_DIR}/FailureTextTest.cpp)
target_link_libraries(failure_text_test PRIVATE tumbo_ui_common Qt6::Test)
add_test(NAME failure_text_test COMMAND failure_text_test)
