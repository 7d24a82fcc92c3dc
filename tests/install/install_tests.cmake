# The game as installed: into a prefix of the tests' own, checked file by file, validated, and
# started from the installed files alone.
if(NOT TUMBO_WITH_UI)
    return()
endif()

# Reports each window's first paint when preloaded into the installed program.
add_library(tumbo_first_paint_probe MODULE ${CMAKE_CURRENT_LIST_DIR}/FirstPaintProbe.cpp)
target_link_libraries(tumbo_first_paint_probe PRIVATE Qt6::Widgets)

set(tumbo_install_check ${CMAKE_CURRENT_LIST_DIR}/check-install.sh)
set(tumbo_test_prefix ${PROJECT_BINARY_DIR}/tests/install/prefix)

add_test(NAME install_into_prefix
    COMMAND ${tumbo_install_check} install ${tumbo_test_prefix} ${PROJECT_BINARY_DIR})
add_test(NAME install_remove_prefix COMMAND ${CMAKE_COMMAND} -E rm -rf ${tumbo_test_prefix})
set_tests_properties(install_into_prefix PROPERTIES FIXTURES_SETUP tumbo_installed TIMEOUT 120)
set_tests_properties(install_remove_prefix PROPERTIES FIXTURES_CLEANUP tumbo_installed)

set(tumbo_install_check_environment
    TUMBO_SOURCE_DIR=${PROJECT_SOURCE_DIR}
    TUMBO_VERSION=${PROJECT_VERSION}
    TUMBO_MODULE_DIR=${tumbo_module_dir_from_program}
    TUMBO_PROBE=$<TARGET_FILE:tumbo_first_paint_probe>
)
foreach(check IN ITEMS files desktop-entry metainfo program launcher)
    add_test(NAME installed_${check} COMMAND ${tumbo_install_check} ${check} ${tumbo_test_prefix})
    set_tests_properties(installed_${check} PROPERTIES
        FIXTURES_REQUIRED tumbo_installed
        SKIP_RETURN_CODE 77
        TIMEOUT 300
        ENVIRONMENT "${tumbo_install_check_environment}")
endforeach()
