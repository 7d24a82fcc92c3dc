# SPDX-License-Identifier: GPL-3.0-or-later
# tumbo_translations: the program's words in other languages, and the loading of them.
#
# lrelease (Debian's qt6-l10n-tools) makes each translator's file in resources/translations into
# the .qm the program carries among its resources; `make translations` brings those files up to
# date with the words in the sources.
find_program(TUMBO_LRELEASE lrelease HINTS /usr/lib/qt6/bin REQUIRED)
# English carries only the singular forms of the counted words; its other words are the sources'.
set(TUMBO_LANGUAGES de en)
# The languages that translate every word; the desktop entry and the store page speak those.
set(TUMBO_WHOLE_LANGUAGES de)
set(tumbo_qm_dir ${CMAKE_CURRENT_BINARY_DIR}/translations)
set(tumbo_qm_files)
set(tumbo_store_qm_files)
foreach(language IN LISTS TUMBO_LANGUAGES)
    set(ts ${PROJECT_SOURCE_DIR}/resources/translations/tumbo_${language}.ts)
    set(qm ${tumbo_qm_dir}/tumbo_${language}.qm)
    add_custom_command(
        OUTPUT ${qm}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${tumbo_qm_dir}
        COMMAND ${TUMBO_LRELEASE} -silent ${ts} -qm ${qm}
        DEPENDS ${ts}
        COMMENT "Making the ${language} translation"
        VERBATIM)
    list(APPEND tumbo_qm_files ${qm})
    if(language IN_LIST TUMBO_WHOLE_LANGUAGES)
        list(APPEND tumbo_store_qm_files ${qm})
    endif()
endforeach()
# The desktop entry and the store page take their translations from the same files.
set_property(GLOBAL PROPERTY TUMBO_STORE_QM_FILES ${tumbo_store_qm_files})

# An object library, as for the pictures: nothing names the registration code, and an archive
# would lose it.
add_library(tumbo_translation_resources OBJECT)
target_link_libraries(tumbo_translation_resources PRIVATE Qt6::Core)
qt_add_resources(tumbo_translation_resources tumbo_translations
    PREFIX /i18n
    BASE ${tumbo_qm_dir}
    FILES ${tumbo_qm_files})

add_library(tumbo_translations STATIC
    ${CMAKE_CURRENT_LIST_DIR}/Translations.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Translations.h
)
target_include_directories(tumbo_translations PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(tumbo_translations
    PUBLIC Qt6::Core
    INTERFACE $<TARGET_OBJECTS:tumbo_translation_resources>
)
add_dependencies(tumbo_translations tumbo_translation_resources)
