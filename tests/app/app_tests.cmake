# SPDX-License-Identifier: GPL-3.0-or-later
# Tests of what the program makes of its dialogs, on a real main window and game. Made in the
# folder of the windows' tests (tests/ui/CMakeLists.txt), whose shared headers they use.
function(add_program_window_test name source)
    add_executable(${name} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/${source})
    target_include_directories(${name} PRIVATE
        ${PROJECT_SOURCE_DIR}/tests/engine
        ${PROJECT_SOURCE_DIR}/tests/ui/support
        ${PROJECT_SOURCE_DIR}/tests/ui/roster
        ${PROJECT_SOURCE_DIR}/tests/ui/common
    )
    target_link_libraries(${name} PRIVATE tumbo_program Qt6::Test)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)
endfunction()

add_program_window_test(computer_players_test ComputerPlayersTest.cpp)
# One person against the best needs the coach's table, which optimised builds make.
if(TUMBO_COACH_TABLE)
    target_compile_definitions(computer_players_test PRIVATE
        TUMBO_COACH_TABLE="${TUMBO_COACH_TABLE}")
    add_dependencies(computer_players_test tumbo_coach_table)
endif()
add_program_window_test(dialog_commands_test DialogCommandsTest.cpp)
# It charts through the window itself, not through the program's module.
target_link_libraries(dialog_commands_test PRIVATE tumbo_ui_chart)
add_program_window_test(kept_game_start_test KeptGameStartTest.cpp)
add_program_window_test(pick_for_play_test PickForPlayTest.cpp)
add_program_window_test(score_preview_setting_test ScorePreviewSettingTest.cpp)
add_program_window_test(settings_file_test SettingsFileTest.cpp)
add_program_window_test(start_up_test StartUpTest.cpp)

add_executable(command_line_test ${CMAKE_CURRENT_LIST_DIR}/CommandLineTest.cpp)
target_link_libraries(command_line_test PRIVATE tumbo_entry Qt6::Test)
add_test(NAME command_line_test COMMAND command_line_test)

# Every window on a screen of 1280 x 1024, as it is and at twice the scale; and at twice the scale
# on one of 1280 x 960, as a desktop's title bar and panel leave the board of the larger screen.
add_program_window_test(windows_on_screen_test WindowsOnScreenTest.cpp)
target_compile_definitions(windows_on_screen_test PRIVATE
    TUMBO_COACH_TABLE="${TUMBO_COACH_TABLE}"
    TUMBO_CHART_MODULE_DIR="$<TARGET_FILE_DIR:tumbo_chart_module>")
add_dependencies(windows_on_screen_test tumbo_chart_module)
if(TUMBO_COACH_TABLE)
    add_dependencies(windows_on_screen_test tumbo_coach_table)
endif()
foreach(run "1280x1024;1" "1280x1024;2" "1280x960;2")
    list(GET run 0 screen)
    list(GET run 1 scale)
    set(name windows_on_screen_test_${screen}_at_${scale}x)
    add_test(NAME ${name} COMMAND windows_on_screen_test)
    set_tests_properties(${name} PROPERTIES TIMEOUT 120 ENVIRONMENT
        "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_LIST_DIR}/Screen${screen}.json;QT_SCALE_FACTOR=${scale}")
endforeach()

# The whole program once in English and once in German; the coach's window too where the build
# makes its table.
add_program_window_test(german_translation_test GermanTranslationTest.cpp)
target_link_libraries(german_translation_test PRIVATE tumbo_translations tumbo_ui_chart)
target_compile_definitions(german_translation_test PRIVATE
    TUMBO_COACH_TABLE="${TUMBO_COACH_TABLE}"
    TUMBO_CHART_MODULE_DIR="$<TARGET_FILE_DIR:tumbo_chart_module>")
if(TUMBO_COACH_TABLE)
    add_dependencies(german_translation_test tumbo_coach_table)
endif()

# The case that needs a roster nobody may read, run again as an ordinary user.
include(${PROJECT_SOURCE_DIR}/tests/engine/Unprivileged.cmake)
tumbo_add_unprivileged_test(pick_for_play_test_as_ordinary_user pick_for_play_test
    aRosterNobodyMayReadIsReportedAndNothingIsPicked)
tumbo_add_unprivileged_test(settings_file_test_as_ordinary_user settings_file_test
    aFileNobodyMayReadIsNotReplaced)
set_tests_properties(pick_for_play_test_as_ordinary_user settings_file_test_as_ordinary_user
    PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)
