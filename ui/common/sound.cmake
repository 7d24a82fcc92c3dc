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

# What the program links: only Qt Core, to find and load the module.
add_library(tumbo_sound_loader STATIC
    ${CMAKE_CURRENT_LIST_DIR}/LazySoundPlayer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LazySoundPlayer.h
)
target_include_directories(tumbo_sound_loader PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(tumbo_sound_loader PUBLIC tumbo_engine Qt6::Core)
target_compile_definitions(tumbo_sound_loader PUBLIC
    TUMBO_SOUND_MODULE_DIR="${PROJECT_BINARY_DIR}/app")
add_dependencies(tumbo_sound_loader tumbo_sound_module)
