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
