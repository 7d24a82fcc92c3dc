# SPDX-License-Identifier: GPL-3.0-or-later
# The program icon, built into the program for the title bars and task buttons of its windows.

# Into an object library linked by the program itself: nothing refers to the generated
# registration code by name, so the linker would drop it from an archive.
qt_add_resources(tumbo_icon_resource_sources ${PROJECT_SOURCE_DIR}/resources/icon.qrc)
add_library(tumbo_icon_resources OBJECT ${tumbo_icon_resource_sources})
target_link_libraries(tumbo_icon_resources PRIVATE Qt6::Core)
