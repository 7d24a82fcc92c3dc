# SPDX-License-Identifier: GPL-3.0-or-later
# tumbo_ui_common: what every window is built from: the design fonts, the window colours and the
# fixed look, the program's title, labels, message boxes, the parts of a fixed dialog, the words
# for what failed, for the computer players and for a player's history, what screen readers
# hear, where the windows stand on the screen, and Qt's SHA-256 for the online protocol.
add_library(tumbo_ui_common STATIC
    ${CMAKE_CURRENT_LIST_DIR}/Announcer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Announcer.h
    ${CMAKE_CURRENT_LIST_DIR}/ApplicationTitle.h
    ${CMAKE_CURRENT_LIST_DIR}/ComputerPlayerTexts.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ComputerPlayerTexts.h
    ${CMAKE_CURRENT_LIST_DIR}/DeferredIconEngine.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DeferredIconEngine.h
    ${CMAKE_CURRENT_LIST_DIR}/DialogParts.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DialogParts.h
    ${CMAKE_CURRENT_LIST_DIR}/FailureText.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FailureText.h
    ${CMAKE_CURRENT_LIST_DIR}/FixedLook.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FixedLook.h
    ${CMAKE_CURRENT_LIST_DIR}/FixedStyle.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FixedStyle.h
    ${CMAKE_CURRENT_LIST_DIR}/Fonts.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Fonts.h
    ${CMAKE_CURRENT_LIST_DIR}/HistoryTexts.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HistoryChart.h
    ${CMAKE_CURRENT_LIST_DIR}/HistoryTexts.h
    ${CMAKE_CURRENT_LIST_DIR}/Labels.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Labels.h
    ${CMAKE_CURRENT_LIST_DIR}/LazyDialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LazyDialog.h
    ${CMAKE_CURRENT_LIST_DIR}/LazyHistoryChart.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LazyHistoryChart.h
    ${CMAKE_CURRENT_LIST_DIR}/MessageBoxes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MessageBoxes.h
    ${CMAKE_CURRENT_LIST_DIR}/QtSha256.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QtSha256.h
    ${CMAKE_CURRENT_LIST_DIR}/Spoken.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Spoken.h
    ${CMAKE_CURRENT_LIST_DIR}/WindowColors.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WindowColors.h
    ${CMAKE_CURRENT_LIST_DIR}/WindowPlacement.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WindowPlacement.h
)
target_include_directories(tumbo_ui_common PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(tumbo_ui_common PUBLIC tumbo_engine Qt6::Widgets)
