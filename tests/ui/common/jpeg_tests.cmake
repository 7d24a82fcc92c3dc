# SPDX-License-Identifier: GPL-3.0-or-later
# Tests of the JPEG decoder and of the die face pictures built into tumbo_jpeg.
add_executable(jpeg_decoder_test ${CMAKE_CURRENT_LIST_DIR}/JpegDecoderTest.cpp)
# Links only tumbo_jpeg for the pictures, as a program would: the tests fail if they go missing.
target_link_libraries(jpeg_decoder_test PRIVATE tumbo_jpeg Qt6::Test JPEG::JPEG)
target_include_directories(jpeg_decoder_test PRIVATE ${CMAKE_CURRENT_LIST_DIR})
add_test(NAME jpeg_decoder_test COMMAND jpeg_decoder_test)
set_tests_properties(jpeg_decoder_test PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)

add_executable(player_pictures_test ${CMAKE_CURRENT_LIST_DIR}/PlayerPicturesTest.cpp)
target_link_libraries(player_pictures_test PRIVATE tumbo_jpeg Qt6::Test)
add_test(NAME player_pictures_test COMMAND player_pictures_test)
set_tests_properties(player_pictures_test PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)

add_executable(picture_import_test ${CMAKE_CURRENT_LIST_DIR}/PictureImportTest.cpp)
target_link_libraries(picture_import_test PRIVATE tumbo_jpeg Qt6::Test JPEG::JPEG)
target_include_directories(picture_import_test PRIVATE ${CMAKE_CURRENT_LIST_DIR}
    ${PROJECT_SOURCE_DIR}/tests/engine)
add_test(NAME picture_import_test COMMAND picture_import_test)
set_tests_properties(picture_import_test PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
