# SPDX-License-Identifier: GPL-3.0-or-later
# Installs Tumbo like a desktop game: the program and its private sound and chart modules, the
# desktop entry and the icon at every theme size under the application ID, the AppStream
# metadata, the manual page and the copyright and changelog, which debian/ holds (a Debian
# package build leaves those two to debhelper). debian/ packages it.
if(NOT TUMBO_WITH_UI)
    return()
endif()

set(TUMBO_INSTALL_GAMESDIR games CACHE STRING "Where the program is installed, under the prefix")
# What is made for one architecture (the modules, the coach's table) lies under lib/games, not
# in a multiarch folder: a game is installed for one architecture at a time.
set(TUMBO_INSTALL_MODULE_DIR lib/games/tumbo)
set(TUMBO_INSTALL_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/tumbo)
set(tumbo_resources ${PROJECT_SOURCE_DIR}/resources)
set(TUMBO_ICON_SIZES 16 32 48 64 128 256)

# The installed program finds its module and the game's sounds relative to its own folder, which
# keeps a tree installed under any prefix working and looks nowhere outside it. It is a program of
# its own, so that the build tree's program looks only in the build tree.
function(tumbo_from_program variable path)
    file(RELATIVE_PATH relative ${CMAKE_INSTALL_PREFIX}/${TUMBO_INSTALL_GAMESDIR}
        ${CMAKE_INSTALL_PREFIX}/${path})
    set(${variable} ${relative} PARENT_SCOPE)
endfunction()
tumbo_from_program(tumbo_module_dir_from_program ${TUMBO_INSTALL_MODULE_DIR})
get_target_property(tumbo_install_sound_dir tumbo_sounds TUMBO_INSTALL_SOUND_DIR)
tumbo_from_program(tumbo_sound_dir_from_program ${tumbo_install_sound_dir})
tumbo_from_program(tumbo_table_from_program ${TUMBO_INSTALL_MODULE_DIR}/coach.table)
tumbo_add_program(tumbo_installed ${tumbo_module_dir_from_program} ${tumbo_sound_dir_from_program}
    ${tumbo_table_from_program})
set_target_properties(tumbo_installed PROPERTIES
    OUTPUT_NAME tumbo
    RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/app/to-install)

install(TARGETS tumbo_installed RUNTIME DESTINATION ${TUMBO_INSTALL_GAMESDIR})
install(TARGETS tumbo_sound_module tumbo_chart_module LIBRARY DESTINATION ${TUMBO_INSTALL_MODULE_DIR})
# The table holds numbers as the processor holds them: it belongs with the program's other
# files for one architecture. Without it the game computes one on first need.
if(TUMBO_COACH_TABLE)
    install(FILES ${TUMBO_COACH_TABLE} DESTINATION ${TUMBO_INSTALL_MODULE_DIR})
endif()
# A stripped install (the package's) leaves out the compiler's version notes too, as Debian's
# own packages do.
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        foreach(file ${TUMBO_INSTALL_GAMESDIR}/tumbo
                ${TUMBO_INSTALL_MODULE_DIR}/$<TARGET_FILE_NAME:tumbo_sound_module>
                ${TUMBO_INSTALL_MODULE_DIR}/$<TARGET_FILE_NAME:tumbo_chart_module>)
            execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${file}\" COMMAND_ERROR_IS_FATAL ANY)
        endforeach()
    endif()")

# The desktop entry and the store page, with the texts in every language of the windows.
add_executable(tumbo_make_store_files ${PROJECT_SOURCE_DIR}/tools/make-store-files.cpp)
target_link_libraries(tumbo_make_store_files PRIVATE Qt6::Core)
get_property(tumbo_qm_files GLOBAL PROPERTY TUMBO_STORE_QM_FILES)
set(TUMBO_SCREENSHOT_DIR ${PROJECT_SOURCE_DIR}/docs/screenshots)
set(TUMBO_SCREENSHOTS board coach stats chart)
set(tumbo_store_dir ${PROJECT_BINARY_DIR}/store)
set(tumbo_desktop_entry ${tumbo_store_dir}/${TUMBO_APPLICATION_ID}.desktop)
set(tumbo_metainfo ${tumbo_store_dir}/${TUMBO_APPLICATION_ID}.metainfo.xml)
set(tumbo_store_arguments ${TUMBO_SCREENSHOT_DIR}
    ${tumbo_resources}/${TUMBO_APPLICATION_ID}.desktop.in ${tumbo_desktop_entry}
    ${tumbo_resources}/${TUMBO_APPLICATION_ID}.metainfo.xml.in ${tumbo_metainfo}
    ${tumbo_qm_files})
list(TRANSFORM TUMBO_SCREENSHOTS PREPEND ${TUMBO_SCREENSHOT_DIR}/ OUTPUT_VARIABLE tumbo_screenshots)
list(TRANSFORM tumbo_screenshots APPEND .png)
add_custom_command(
    OUTPUT ${tumbo_desktop_entry} ${tumbo_metainfo}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${tumbo_store_dir}
    COMMAND tumbo_make_store_files ${tumbo_store_arguments}
    DEPENDS tumbo_make_store_files ${tumbo_resources}/${TUMBO_APPLICATION_ID}.desktop.in
        ${tumbo_resources}/${TUMBO_APPLICATION_ID}.metainfo.xml.in ${tumbo_qm_files}
        ${tumbo_screenshots}
    COMMENT "Making the desktop entry and the store page"
    VERBATIM)
add_custom_target(tumbo_store_files ALL DEPENDS ${tumbo_desktop_entry} ${tumbo_metainfo})
add_dependencies(tumbo_store_files tumbo_translation_resources)
install(FILES ${tumbo_desktop_entry} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size IN LISTS TUMBO_ICON_SIZES)
    install(FILES ${tumbo_resources}/icons/tumbo-${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
        RENAME ${TUMBO_APPLICATION_ID}.png)
endforeach()
install(FILES ${tumbo_resources}/icons/tumbo.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
    RENAME ${TUMBO_APPLICATION_ID}.svg)
install(FILES ${tumbo_metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual page and the changelog go in compressed, as Debian wants them; -n leaves the time
# out, so the same sources give the same files.
find_program(TUMBO_GZIP gzip REQUIRED)
set(tumbo_doc_build_dir ${PROJECT_BINARY_DIR}/doc)
configure_file(${tumbo_resources}/man/tumbo.6.in ${tumbo_doc_build_dir}/tumbo.6 @ONLY)
option(TUMBO_INSTALL_PACKAGE_DOCS "Install the copyright and the changelog" ON)
set(tumbo_docs tumbo.6)
if(TUMBO_INSTALL_PACKAGE_DOCS)
    configure_file(${PROJECT_SOURCE_DIR}/debian/changelog ${tumbo_doc_build_dir}/changelog COPYONLY)
    list(APPEND tumbo_docs changelog)
endif()
set(tumbo_compressed_docs)
foreach(file IN LISTS tumbo_docs)
    add_custom_command(
        OUTPUT ${tumbo_doc_build_dir}/${file}.gz
        COMMAND ${TUMBO_GZIP} -9nkf ${tumbo_doc_build_dir}/${file}
        DEPENDS ${tumbo_doc_build_dir}/${file}
        COMMENT "Compressing ${file}"
        VERBATIM)
    list(APPEND tumbo_compressed_docs ${tumbo_doc_build_dir}/${file}.gz)
endforeach()
add_custom_target(tumbo_docs ALL DEPENDS ${tumbo_compressed_docs})
install(FILES ${tumbo_doc_build_dir}/tumbo.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
if(TUMBO_INSTALL_PACKAGE_DOCS)
    install(FILES ${PROJECT_SOURCE_DIR}/debian/copyright ${tumbo_doc_build_dir}/changelog.gz
        DESTINATION ${TUMBO_INSTALL_DOC_DIR})
endif()
