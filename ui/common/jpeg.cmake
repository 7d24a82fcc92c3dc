# SPDX-License-Identifier: GPL-3.0-or-later
# tumbo_jpeg: our JPEG decoder on libjpeg, the players' pictures and the making of them from any
# picture, and the die faces and the computer players' pictures built into the program.

# The pictures go into an object library rather than into the static library itself: nothing
# refers to the generated registration code by name, so the linker would drop it from an
# archive and the pictures would silently be missing.
qt_add_resources(tumbo_jpeg_resource_sources
    ${CMAKE_CURRENT_LIST_DIR}/../../resources/dice.qrc
    ${CMAKE_CURRENT_LIST_DIR}/../../resources/computers.qrc
)
add_library(tumbo_jpeg_resources OBJECT ${tumbo_jpeg_resource_sources})
target_link_libraries(tumbo_jpeg_resources PRIVATE Qt6::Core)

add_library(tumbo_jpeg STATIC
    ${CMAKE_CURRENT_LIST_DIR}/JpegDecoder.cpp
    ${CMAKE_CURRENT_LIST_DIR}/JpegDecoder.h
    ${CMAKE_CURRENT_LIST_DIR}/JpegResource.cpp
    ${CMAKE_CURRENT_LIST_DIR}/JpegResource.h
    ${CMAKE_CURRENT_LIST_DIR}/PictureImport.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PictureImport.h
    ${CMAKE_CURRENT_LIST_DIR}/PlayerPictures.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlayerPictures.h
)
target_include_directories(tumbo_jpeg PUBLIC ${CMAKE_CURRENT_LIST_DIR})
# Every executable that links tumbo_jpeg gets the picture objects in its own link line.
target_link_libraries(tumbo_jpeg
    PUBLIC tumbo_engine Qt6::Gui JPEG::JPEG
    INTERFACE $<TARGET_OBJECTS:tumbo_jpeg_resources>
)
add_dependencies(tumbo_jpeg tumbo_jpeg_resources)
