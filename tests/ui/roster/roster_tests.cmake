# Window tests of the Add Players and Pick Players dialogs, on a real main window and game.
function(add_roster_window_test name source)
    add_executable(${name}
        ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/${source}
        ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/RosterFiles.h
    )
    target_include_directories(${name} PRIVATE
        ${PROJECT_SOURCE_DIR}/tests/engine
        ${PROJECT_SOURCE_DIR}/tests/ui/support
    )
    target_link_libraries(${name} PRIVATE tumbo_ui_roster Qt6::Test)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)
endfunction()

add_roster_window_test(tform3_test TForm3Test.cpp)
add_roster_window_test(tform2_test TForm2Test.cpp)

# The cases that need a roster its writer may not change, run again as an ordinary user.
include(${PROJECT_SOURCE_DIR}/tests/engine/Unprivileged.cmake)
tumbo_add_unprivileged_test(tform3_test_as_ordinary_user tform3_test
    aRefusedWriteKeepsTheOldRoster aRosterThatCouldNotBeReadIsNeverWrittenOver)
tumbo_add_unprivileged_test(tform2_test_as_ordinary_user tform2_test
    aRosterNobodyMayReadIsReportedAndNothingIsPicked)
set_tests_properties(tform3_test_as_ordinary_user tform2_test_as_ordinary_user PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)
