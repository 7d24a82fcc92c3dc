# SPDX-License-Identifier: GPL-3.0-or-later
# Read-only files and directories refuse everyone but root, and CI runs as root: the cases that
# need the refusal skip there. A test program added here runs once more, as an ordinary user.
include_guard(GLOBAL)

# tumbo_add_unprivileged_test(<test name> <target> [argument...])
function(tumbo_add_unprivileged_test name target)
    add_test(NAME ${name}
        COMMAND sh ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/run-unprivileged $<TARGET_FILE:${target}>
            ${ARGN})
    set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77)
endfunction()
