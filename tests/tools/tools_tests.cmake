# SPDX-License-Identifier: GPL-3.0-or-later
# The floors of the house: nothing includes or links across them, and the checker that says so
# catches what it should.
add_test(NAME import_graph COMMAND sh ${PROJECT_SOURCE_DIR}/tools/check-imports ${PROJECT_SOURCE_DIR})
add_test(NAME check_imports_test
    COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/check-imports-test ${PROJECT_SOURCE_DIR}/tools/check-imports)
# The installer of the build's packages waits for the package manager's lock, tried on
# stand-ins for the package tools.
add_test(NAME install_deps_test
    COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/install-deps-test ${PROJECT_SOURCE_DIR}/tools/install-deps)
# The licence line put atop every source file, tried on a scratch repository.
add_test(NAME add_spdx_headers_test
    COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/add-spdx-headers-test ${PROJECT_SOURCE_DIR})
# Every word of the sources has its translation, and the translators' files are up to date.
if(TUMBO_WITH_UI)
    add_test(NAME translations_complete
        COMMAND sh ${PROJECT_SOURCE_DIR}/tools/update-translations --check ${PROJECT_SOURCE_DIR})
endif()
