# SPDX-License-Identifier: GPL-3.0-or-later
# The roster of player names: reading, counting and rewriting its file.
target_sources(tumbo_engine PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/RosterFile.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RosterFile.h
)
