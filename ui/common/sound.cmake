# SPDX-License-Identifier: GPL-3.0-or-later
# tumbo_sound: short sound effects from wave files, through Qt Multimedia.
add_library(tumbo_sound STATIC
    ${CMAKE_CURRENT_LIST_DIR}/QtSoundPlayer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QtSoundPlayer.h
    ${CMAKE_CURRENT_LIST_DIR}/WavInfo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WavInfo.h
)
target_include_directories(tumbo_sound PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(tumbo_sound PUBLIC tumbo_engine Qt6::Multimedia)

# The same player as a module the program loads on its first sound, beside the program.
add_library(tumbo_sound_module MODULE ${CMAKE_CURRENT_LIST_DIR}/SoundModule.cpp)
target_link_libraries(tumbo_sound_module PRIVATE tumbo_sound)
set_target_properties(tumbo_sound_module PROPERTIES
    OUTPUT_NAME tumbo-sound
    LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/app
)

# The game's own sounds, made by tools/make-sounds: copied into sounds/ beside the program in the
# build tree, installed into the data folder.
include(GNUInstallDirs)
set(TUMBO_SOUND_FILES
    Rolldice.wav doh.wav BigCheer.wav Yes.wav Ooh.wav Dummy.wav Bummer.wav Doubled.wav
    NiceG.wav YouMiss.wav YFTUYD.wav ByeTune.wav Awww.wav Clap.wav
)
set(TUMBO_BUILD_SOUND_DIR ${PROJECT_BINARY_DIR}/app/sounds)
# Game data lies under share/games, as Debian keeps it.
set(TUMBO_INSTALL_SOUND_DIR ${CMAKE_INSTALL_DATADIR}/games/tumbo/sounds)
set(tumbo_sound_sources)
set(tumbo_sound_copies)
foreach(sound IN LISTS TUMBO_SOUND_FILES)
    list(APPEND tumbo_sound_sources ${PROJECT_SOURCE_DIR}/resources/sounds/${sound})
    list(APPEND tumbo_sound_copies ${TUMBO_BUILD_SOUND_DIR}/${sound})
endforeach()
add_custom_command(
    OUTPUT ${tumbo_sound_copies}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TUMBO_BUILD_SOUND_DIR}
    COMMAND ${CMAKE_COMMAND} -E copy ${tumbo_sound_sources} ${TUMBO_BUILD_SOUND_DIR}
    DEPENDS ${tumbo_sound_sources}
    COMMENT "Copying the game's sounds"
    VERBATIM
)
add_custom_target(tumbo_sounds ALL DEPENDS ${tumbo_sound_copies})
# For the tests and the install rules, which see neither this folder's variables nor the
# loader's definitions.
set_target_properties(tumbo_sounds PROPERTIES
    TUMBO_SOUND_DIR ${TUMBO_BUILD_SOUND_DIR}
    TUMBO_INSTALL_SOUND_DIR ${TUMBO_INSTALL_SOUND_DIR})
install(FILES ${tumbo_sound_sources} DESTINATION ${TUMBO_INSTALL_SOUND_DIR})

# What the program links: only Qt Core, to find and load the module.
add_library(tumbo_sound_loader STATIC
    ${CMAKE_CURRENT_LIST_DIR}/LazySoundPlayer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LazySoundPlayer.h
)
target_include_directories(tumbo_sound_loader PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(tumbo_sound_loader PUBLIC tumbo_engine Qt6::Core)
# Where the build puts the module and the sounds, for the tests and benchmarks; the programs find
# them relative to their own folder.
target_compile_definitions(tumbo_sound_loader PUBLIC
    TUMBO_SOUND_MODULE_DIR="${PROJECT_BINARY_DIR}/app"
    TUMBO_BUILD_SOUND_DIR="${TUMBO_BUILD_SOUND_DIR}")
add_dependencies(tumbo_sound_loader tumbo_sound_module tumbo_sounds)
