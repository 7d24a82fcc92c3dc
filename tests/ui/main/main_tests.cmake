add_executable(tform1_test ${CMAKE_CURRENT_LIST_DIR}/TForm1Test.cpp)
target_include_directories(tform1_test PRIVATE
    ${PROJECT_SOURCE_DIR}/tests/engine
    ${PROJECT_SOURCE_DIR}/tests/ui/support
    ${PROJECT_SOURCE_DIR}/tests/ui/common
)
target_link_libraries(tform1_test PRIVATE tumbo_ui_main Qt6::Test)
add_test(NAME tform1_test COMMAND tform1_test)
set_tests_properties(tform1_test PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)

add_executable(die_faces_test ${CMAKE_CURRENT_LIST_DIR}/DieFacesTest.cpp)
target_link_libraries(die_faces_test PRIVATE tumbo_ui_main Qt6::Test)
add_test(NAME die_faces_test COMMAND die_faces_test)
set_tests_properties(die_faces_test PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
