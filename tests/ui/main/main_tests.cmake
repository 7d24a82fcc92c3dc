# SPDX-License-Identifier: GPL-3.0-or-later
add_executable(tform1_test ${CMAKE_CURRENT_LIST_DIR}/TForm1Test.cpp)
target_include_directories(tform1_test PRIVATE
    ${PROJECT_SOURCE_DIR}/tests/engine
    ${PROJECT_SOURCE_DIR}/tests/ui/support
    ${PROJECT_SOURCE_DIR}/tests/ui/common
)
target_link_libraries(tform1_test PRIVATE tumbo_ui_main tumbo_translations Qt6::Test)
add_test(NAME tform1_test COMMAND tform1_test)
set_tests_properties(tform1_test PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)

add_executable(die_faces_test ${CMAKE_CURRENT_LIST_DIR}/DieFacesTest.cpp)
target_link_libraries(die_faces_test PRIVATE tumbo_ui_main Qt6::Test)
add_test(NAME die_faces_test COMMAND die_faces_test)
set_tests_properties(die_faces_test PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

# The board beyond the game's own texts: keys, looks and what screen readers hear.
foreach(board_test BoardKeyboardTest BoardLookTest BoardRenamingTest BoardSpeechTest)
    string(REGEX REPLACE "([a-z])([A-Z])" "\\1_\\2" target ${board_test})
    string(TOLOWER ${target} target)
    add_executable(${target} ${CMAKE_CURRENT_LIST_DIR}/${board_test}.cpp
        ${CMAKE_CURRENT_LIST_DIR}/BoardFixture.h)
    target_include_directories(${target} PRIVATE
        ${PROJECT_SOURCE_DIR}/tests/engine
        ${PROJECT_SOURCE_DIR}/tests/ui/support
    )
    target_link_libraries(${target} PRIVATE tumbo_ui_main Qt6::Test)
    add_test(NAME ${target} COMMAND ${target})
    set_tests_properties(${target} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)
endforeach()
