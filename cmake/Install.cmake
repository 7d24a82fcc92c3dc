# Installs Tumbo like a desktop game: the program and its sound module, the menu launcher, the
# desktop entry, the icon at every theme size and the AppStream metadata; then packages it.
if(NOT TUMBO_WITH_UI)
    return()
endif()

include(${CMAKE_CURRENT_LIST_DIR}/Icon.cmake)

set(tumbo_resources ${PROJECT_SOURCE_DIR}/resources)
set(TUMBO_ICON_SIZES 16 32 48 64 128 256)
set(TUMBO_INSTALL_MODULE_DIR ${CMAKE_INSTALL_LIBDIR}/tumbo)

# The module is private to the program, so it lies in a folder of the program's own. The
# program looks for it there relative to its own folder, which keeps an installed tree working
# under whatever prefix it was installed to.
file(RELATIVE_PATH tumbo_module_dir_from_program
    ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR}/tumbo)
target_compile_definitions(tumbo PRIVATE
    TUMBO_INSTALLED_MODULE_DIR="${tumbo_module_dir_from_program}")

install(TARGETS tumbo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS tumbo_sound_module LIBRARY DESTINATION ${TUMBO_INSTALL_MODULE_DIR})
install(PROGRAMS ${tumbo_resources}/tumbo-menu DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${tumbo_resources}/tumbo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size IN LISTS TUMBO_ICON_SIZES)
    install(FILES ${tumbo_resources}/icons/tumbo-${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
        RENAME tumbo.png)
endforeach()
install(FILES ${tumbo_resources}/io.example.Tumbo.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

include(${CMAKE_CURRENT_LIST_DIR}/Package.cmake)
