# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package of the installed files (make package, or cpack in the build folder).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tumbo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "dice game of skill and luck for one to six players")
# One line of the package's long description per line here, as Debian wants them short.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Tumbo is a dice game for one to six players at one computer. Each turn\n"
    "rolls five green or pink dice up to three times; the roll goes into one\n"
    "free row of the player's column on the score board. The game keeps a\n"
    "roster of players and every player's history of games.")
set(CPACK_PACKAGE_CONTACT "Tumbo developers <tumbo@example.org>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Tumbo developers <tumbo@example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The build keeps its debugging information; the package does without it.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://example.org/tumbo)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The dependencies come from the libraries the program and the module link, one line a package.
# Qt loads its platform plugins at run time: on Debian 12 xcb and offscreen come with
# libqt6gui6, which the program links (qt6-qpa-plugins holds only VNC), the Wayland one with
# qt6-wayland; without it a Wayland desktop runs the game through XWayland. Choose Picture reads
# WebP and TIFF pictures through qt6-image-formats-plugins, PNG and JPEG without it. The game's
# own words come translated inside it; Qt's buttons and standard dialogs, from
# qt6-translations-l10n.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-wayland, qt6-image-formats-plugins, qt6-translations-l10n")
include(CPack)
