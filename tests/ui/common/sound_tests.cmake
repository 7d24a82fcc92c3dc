# SPDX-License-Identifier: GPL-3.0-or-later
# Tests of the wave file reader, the sound player built into tumbo_sound, the module that wraps
# it, the loader, and the game's own sound files.
add_executable(wav_info_test ${CMAKE_CURRENT_LIST_DIR}/WavInfoTest.cpp)
target_link_libraries(wav_info_test PRIVATE tumbo_sound Qt6::Test)
add_test(NAME wav_info_test COMMAND wav_info_test)

add_executable(qt_sound_player_test ${CMAKE_CURRENT_LIST_DIR}/QtSoundPlayerTest.cpp)
target_link_libraries(qt_sound_player_test PRIVATE tumbo_sound Qt6::Test Qt6::Widgets)
add_test(NAME qt_sound_player_test COMMAND qt_sound_player_test)

# The module's entry points built into the test itself, to look at the player they make.
add_executable(sound_module_test
    ${CMAKE_CURRENT_LIST_DIR}/SoundModuleTest.cpp
    ${PROJECT_SOURCE_DIR}/ui/common/SoundModule.cpp
)
target_link_libraries(sound_module_test PRIVATE tumbo_sound Qt6::Test)
add_test(NAME sound_module_test COMMAND sound_module_test)

add_executable(game_sounds_test ${CMAKE_CURRENT_LIST_DIR}/GameSoundsTest.cpp)
target_link_libraries(game_sounds_test PRIVATE tumbo_sound Qt6::Test)
target_compile_definitions(game_sounds_test PRIVATE
    TUMBO_BUILD_SOUND_DIR="$<TARGET_PROPERTY:tumbo_sounds,TUMBO_SOUND_DIR>")
add_dependencies(game_sounds_test tumbo_sounds)
add_test(NAME game_sounds_test COMMAND game_sounds_test)

# A stand-in module under the real module's file name, which keeps what the loader hands it.
set(FAKE_SOUND_MODULE_DIR ${CMAKE_CURRENT_BINARY_DIR}/fake-sound-module)
add_library(fake_sound_module MODULE ${CMAKE_CURRENT_LIST_DIR}/FakeSoundModule.cpp)
target_link_libraries(fake_sound_module PRIVATE tumbo_engine Qt6::Core)
set_target_properties(fake_sound_module PROPERTIES
    OUTPUT_NAME tumbo-sound
    LIBRARY_OUTPUT_DIRECTORY ${FAKE_SOUND_MODULE_DIR}
)

add_executable(lazy_sound_player_test ${CMAKE_CURRENT_LIST_DIR}/LazySoundPlayerTest.cpp)
target_link_libraries(lazy_sound_player_test PRIVATE tumbo_sound_loader Qt6::Test)
target_compile_definitions(lazy_sound_player_test PRIVATE
    FAKE_SOUND_MODULE_DIR="${FAKE_SOUND_MODULE_DIR}")
add_dependencies(lazy_sound_player_test fake_sound_module)
add_test(NAME lazy_sound_player_test COMMAND lazy_sound_player_test)

# The timeout only catches a hang: Qt's sample cache blocks for good once a load stalls.
set_tests_properties(wav_info_test qt_sound_player_test sound_module_test game_sounds_test
    lazy_sound_player_test PROPERTIES
    ENVIRONMENT QT_QPA_PLATFORM=offscreen
    TIMEOUT 120
)
