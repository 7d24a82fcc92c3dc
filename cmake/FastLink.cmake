# SPDX-License-Identifier: GPL-3.0-or-later
# Each window test is a program of its own, and linking them all takes much of a build's time:
# lld links them several times faster than the default linker, and a build without it still
# links with that one.
option(TUMBO_FAST_LINKER "Link with lld where the compiler can" ON)
if(TUMBO_FAST_LINKER)
    include(CheckLinkerFlag)
    check_linker_flag(CXX -fuse-ld=lld TUMBO_HAVE_LLD)
    if(TUMBO_HAVE_LLD)
        add_link_options(-fuse-ld=lld)
    endif()
endif()
