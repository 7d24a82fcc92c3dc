# SPDX-License-Identifier: GPL-3.0-or-later
# Window tests of the Add Players and Pick Players dialogs.
add_executable(tform2_test ${CMAKE_CURRENT_LIST_DIR}/TForm2Test.cpp)
target_include_directories(tform2_test PRIVATE ${PROJECT_SOURCE_DIR}/tests/ui/support)
# The pick on its own, without the main window: it only reports what was picked.
target_link_libraries(tform2_test PRIVATE tumbo_ui_roster Qt6::Test)
add_test(NAME tform2_test COMMAND tform2_test)

add_executable(missing_pictures_test ${CMAKE_CURRENT_LIST_DIR}/MissingPicturesTest.cpp)
target_include_directories(missing_pictures_test PRIVATE ${PROJECT_SOURCE_DIR}/tests/ui/support)
target_link_libraries(missing_pictures_test PRIVATE tumbo_ui_roster Qt6::Test)
add_test(NAME missing_pictures_test COMMAND missing_pictures_test)

# Add Players over a real main window and game.
add_executable(tform3_test
    ${CMAKE_CURRENT_LIST_DIR}/TForm3Test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RosterFiles.h
)
target_include_directories(tform3_test PRIVATE
    ${PROJECT_SOURCE_DIR}/tests/engine
    ${PROJECT_SOURCE_DIR}/tests/ui/common
    ${PROJECT_SOURCE_DIR}/tests/ui/support
)
target_link_libraries(tform3_test PRIVATE tumbo_ui_roster tumbo_ui_main Qt6::Test)
add_test(NAME tform3_test COMMAND tform3_test)

# The cases that need a roster its writer may not change, run again as an ordinary user.
include(${PROJECT_SOURCE_DIR}/tests/engine/Unprivileged.cmake)
tumbo_add_unprivileged_test(tform3_test_as_ordinary_user tform3_test
    aRefusedWriteKeepsTheOldRoster aRosterThatCouldNotBeReadIsNeverWrittenOver)
set_tests_properties(tform2_test missing_pictures_test tform3_test tform3_test_as_ordinary_user PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)
