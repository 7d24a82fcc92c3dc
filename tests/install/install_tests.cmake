# SPDX-License-Identifier: GPL-3.0-or-later
# The game as installed: into a prefix of the tests' own, checked file by file, validated, and
# started from the installed files alone; and the Debian package, checked by lintian.
if(NOT TUMBO_WITH_UI)
    return()
endif()

# Reports each window's first paint when preloaded into the installed program.
add_library(tumbo_first_paint_probe MODULE ${CMAKE_CURRENT_LIST_DIR}/FirstPaintProbe.cpp)
target_link_libraries(tumbo_first_paint_probe PRIVATE Qt6::Widgets)

set(tumbo_install_check ${CMAKE_CURRENT_LIST_DIR}/check-install.sh)
set(tumbo_command_line_check ${CMAKE_CURRENT_LIST_DIR}/check-command-line.sh)
set(tumbo_test_prefix ${PROJECT_BINARY_DIR}/tests/install/prefix)

set(tumbo_install_check_environment
    TUMBO_SOURCE_DIR=${PROJECT_SOURCE_DIR}
    TUMBO_BUILD_DIR=${PROJECT_BINARY_DIR}
    TUMBO_VERSION=${PROJECT_VERSION}
    TUMBO_APPLICATION_ID=${TUMBO_APPLICATION_ID}
    TUMBO_GAMES_DIR=${TUMBO_INSTALL_GAMESDIR}
    TUMBO_MODULE_DIR=${tumbo_module_dir_from_program}
    TUMBO_PROBE=$<TARGET_FILE:tumbo_first_paint_probe>
    # The absolute folders of the configured prefix, which the installed program must not name.
    TUMBO_CONFIGURED_PATHS=${CMAKE_INSTALL_PREFIX}/${TUMBO_INSTALL_MODULE_DIR}:${CMAKE_INSTALL_PREFIX}/${tumbo_install_sound_dir}
    TUMBO_COACH_TABLE=${TUMBO_COACH_TABLE}
    # OFF where a package's build leaves the copyright and the changelog to debhelper.
    TUMBO_INSTALL_PACKAGE_DOCS=${TUMBO_INSTALL_PACKAGE_DOCS}
)

add_test(NAME install_into_prefix COMMAND ${tumbo_install_check} install ${tumbo_test_prefix})
add_test(NAME install_remove_prefix COMMAND ${CMAKE_COMMAND} -E rm -rf ${tumbo_test_prefix})
set_tests_properties(install_into_prefix PROPERTIES
    FIXTURES_SETUP tumbo_installed
    TIMEOUT 120
    ENVIRONMENT "${tumbo_install_check_environment}")
set_tests_properties(install_remove_prefix PROPERTIES FIXTURES_CLEANUP tumbo_installed)

foreach(check IN ITEMS files build-paths manual desktop-entry metainfo scalable-icon computer-game
        program)
    add_test(NAME installed_${check} COMMAND ${tumbo_install_check} ${check} ${tumbo_test_prefix})
    list(APPEND tumbo_installed_tests installed_${check})
endforeach()
foreach(check IN ITEMS options menu)
    add_test(NAME installed_${check}
        COMMAND ${tumbo_command_line_check} ${check} ${tumbo_test_prefix})
    list(APPEND tumbo_installed_tests installed_${check})
endforeach()
set_tests_properties(${tumbo_installed_tests} PROPERTIES
    FIXTURES_REQUIRED tumbo_installed
    SKIP_RETURN_CODE 77
    TIMEOUT 300
    ENVIRONMENT "${tumbo_install_check_environment}")

# The Debian packages, built twice from the sources through debian/ (a few minutes). Not inside
# a package's own build, which they would repeat.
option(TUMBO_WITH_PACKAGE_TESTS "Build the Debian packages in the tests" ON)
if(TUMBO_WITH_PACKAGE_TESTS)
    set(tumbo_package_check ${CMAKE_CURRENT_LIST_DIR}/check-package.sh)
    set(tumbo_package_dir ${PROJECT_BINARY_DIR}/tests/install/package)
    set(tumbo_package_environment
        TUMBO_SOURCE_DIR=${PROJECT_SOURCE_DIR} TUMBO_VERSION=${PROJECT_VERSION})
    add_test(NAME package_build COMMAND ${tumbo_package_check} build ${tumbo_package_dir})
    add_test(NAME package_remove COMMAND ${CMAKE_COMMAND} -E rm -rf ${tumbo_package_dir})
    set_tests_properties(package_build PROPERTIES FIXTURES_SETUP tumbo_packages TIMEOUT 1500)
    set_tests_properties(package_remove PROPERTIES FIXTURES_CLEANUP tumbo_packages)
    set(tumbo_package_tests package_build)
    foreach(check IN ITEMS reproducible lintian contents)
        add_test(NAME package_${check} COMMAND ${tumbo_package_check} ${check} ${tumbo_package_dir})
        set_tests_properties(package_${check} PROPERTIES FIXTURES_REQUIRED tumbo_packages TIMEOUT 300)
        list(APPEND tumbo_package_tests package_${check})
    endforeach()
    set_tests_properties(${tumbo_package_tests} package_remove PROPERTIES
        SKIP_RETURN_CODE 77
        ENVIRONMENT "${tumbo_package_environment}")
endif()

# Every text of the desktop entry and of the store page has its translation in every language of
# the windows; one that has none is caught.
add_test(NAME store_texts_translated
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/check-store-texts.sh $<TARGET_FILE:tumbo_make_store_files>
        ${tumbo_store_arguments})
