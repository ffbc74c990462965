# SPDX-FileCopyrightText: 2026 The Tevalune authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package, tevalune_<version>_amd64.deb, made by CPack from the install rules.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tevalune)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "board game of seating couples at a round table")
# The long description, as Debian's control field takes it: lines of at most 80 characters.
set(CPACK_PACKAGE_DESCRIPTION [[
Tevalune is a board game for one player against the computer. The board is
a round table with a ring of seats, 22 by default and any whole number from
3 up. The players take turns seating a couple, a man and a woman, in two
neighbouring empty seats; a man and a woman of different couples may never
sit side by side. The player who can no longer seat a couple loses.

After every move the game shows the value of the position, so that you can
see who is winning. The rules are explained in Japanese in the window.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_CUSTOM_INSTALL_VARIABLES "TEVALUNE_PROGRAM_DIR=games")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER
  "Tevalune maintainers <maintainers@users.noreply.c-seed-85bcba5d.example>")
# The shared libraries as dpkg-shlibdeps finds them; besides, what the program loads at run
# time: Qt's platform plugins (xcb), and a Japanese font for the rules on the panel, which
# would show as boxes without one. The metric-compatible Tahoma is welcome but not needed.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-ipafont-gothic")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-wine)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
