# Tests of the wave file reader and of the sound player built into tumbo_sound.
add_executable(wav_info_test ${CMAKE_CURRENT_LIST_DIR}/WavInfoTest.cpp)
target_link_libraries(wav_info_test PRIVATE tumbo_sound Qt6::Test)
add_test(NAME wav_info_test COMMAND wav_info_test)

add_executable(qt_sound_player_test ${CMAKE_CURRENT_LIST_DIR}/QtSoundPlayerTest.cpp)
target_link_libraries(qt_sound_player_test PRIVATE tumbo_sound Qt6::Test Qt6::Widgets)
add_test(NAME qt_sound_player_test COMMAND qt_sound_player_test)

add_executable(lazy_sound_player_test ${CMAKE_CURRENT_LIST_DIR}/LazySoundPlayerTest.cpp)
target_link_libraries(lazy_sound_player_test PRIVATE tumbo_sound_loader Qt6::Test)
add_test(NAME lazy_sound_player_test COMMAND lazy_sound_player_test)

# The timeout only catches a hang: Qt's sample cache blocks for good once a load stalls.
set_tests_properties(wav_info_test qt_sound_player_test lazy_sound_player_test PROPERTIES
    ENVIRONMENT QT_QPA_PLATFORM=offscreen
    TIMEOUT 120
)
