# Tests of the personal stat board, on a real main window and game.
add_executable(tform4_test ${CMAKE_CURRENT_LIST_DIR}/TForm4Test.cpp)
target_include_directories(tform4_test PRIVATE
    ${PROJECT_SOURCE_DIR}/tests/engine
    ${PROJECT_SOURCE_DIR}/tests/ui/support
)
target_link_libraries(tform4_test PRIVATE tumbo_ui_stats Qt6::Test)
add_test(NAME tform4_test COMMAND tform4_test)
set_tests_properties(tform4_test PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 120)
