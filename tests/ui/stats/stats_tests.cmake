# SPDX-License-Identifier: GPL-3.0-or-later
# Tests of the personal stat board, over a real main window.
add_executable(tform4_test ${CMAKE_CURRENT_LIST_DIR}/TForm4Test.cpp)
target_include_directories(tform4_test PRIVATE
    ${PROJECT_SOURCE_DIR}/tests/engine
    ${PROJECT_SOURCE_DIR}/tests/ui/support
    ${PROJECT_SOURCE_DIR}/tests/ui/common
)
target_link_libraries(tform4_test PRIVATE tumbo_ui_stats tumbo_ui_main tumbo_translations Qt6::Test
    JPEG::JPEG)
add_test(NAME tform4_test COMMAND tform4_test)
set_tests_properties(tform4_test PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 120)

# The case that needs a history nobody may read, run again as an ordinary user.
include(${PROJECT_SOURCE_DIR}/tests/engine/Unprivileged.cmake)
tumbo_add_unprivileged_test(tform4_test_as_ordinary_user tform4_test
    aHistoryNobodyMayReadIsReported)
set_tests_properties(tform4_test_as_ordinary_user PROPERTIES
    ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 120)
