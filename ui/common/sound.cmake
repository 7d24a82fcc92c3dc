# tumbo_sound: short sound effects from wave files, through Qt Multimedia.
add_library(tumbo_sound STATIC
    ${CMAKE_CURRENT_LIST_DIR}/QtSoundPlayer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QtSoundPlayer.h
    ${CMAKE_CURRENT_LIST_DIR}/WavInfo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WavInfo.h
)
# The engine directory only for SoundEffects.h, which needs no library.
target_include_directories(tumbo_sound PUBLIC ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_SOURCE_DIR}/engine)
target_link_libraries(tumbo_sound PUBLIC Qt6::Multimedia)
