# SPDX-License-Identifier: GPL-3.0-or-later
# A GoogleTest program runs as a few tests, each a share of its cases (GoogleTest's own sharding),
# not as a process for every case: starting the program cost more than most cases take, four
# times as much as the cases themselves under the sanitizers.
include_guard(GLOBAL)
set(TUMBO_TEST_SHARDS 4 CACHE STRING "How many tests share the cases of each GoogleTest program")

# tumbo_add_gtest(<target> [TIMEOUT <seconds>]): tests <target>/1 to <target>/<shards>.
function(tumbo_add_gtest target)
    cmake_parse_arguments(PARSE_ARGV 1 GTEST "" "TIMEOUT" "")
    foreach(shard RANGE 1 ${TUMBO_TEST_SHARDS})
        math(EXPR index "${shard} - 1")
        add_test(NAME ${target}/${shard} COMMAND ${target})
        set_tests_properties(${target}/${shard} PROPERTIES
            ENVIRONMENT "GTEST_TOTAL_SHARDS=${TUMBO_TEST_SHARDS};GTEST_SHARD_INDEX=${index}")
        if(GTEST_TIMEOUT)
            set_tests_properties(${target}/${shard} PROPERTIES TIMEOUT ${GTEST_TIMEOUT})
        endif()
    endforeach()
endfunction()
