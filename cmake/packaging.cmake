# Installing and packaging: the game, its data, a default game.ini, the
# desktop entry, icons and AppStream metadata. The installed game finds its
# data as ../share/giftfall/data from its own folder, so the layout below
# is fixed (bin/ and share/) and the prefix may move.
install(TARGETS giftfall RUNTIME DESTINATION bin)
# The data the build made, without anything a player wrote there.
install(DIRECTORY ${GIFTFALL_RUN_DIR}/data DESTINATION share/giftfall
  REGEX "/data/[Pp][Rr][Oo][Ff][Ii][Ll][Ee][Ss]$" EXCLUDE
  REGEX "/\\.[^/]*\\.saving$" EXCLUDE)
# Copied into the player's folder on the first start.
install(FILES ${CMAKE_SOURCE_DIR}/content/game.ini DESTINATION share/giftfall)
# The translated desktop entry and AppStream file (cmake/translations.cmake).
install(FILES ${GIFTFALL_DESKTOP_FILE} DESTINATION share/applications)
install(FILES ${GIFTFALL_METAINFO_FILE} DESTINATION share/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/giftfall.6 DESTINATION share/man/man6)
# The licence as Debian's policy asks for it: share/doc/PACKAGE/copyright.
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright DESTINATION share/doc/giftfall)
foreach(size 64 128 256)
  install(FILES ${GIFTFALL_ICON_DIR}/giftfall-${size}.png
    DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME giftfall.png)
endforeach()

# cpack -G DEB: a Debian package installed under /usr. The run-time
# libraries come from dpkg-shlibdeps; the fonts are drawn into the data at
# build time, so no font package is needed to play.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME giftfall)
set(CPACK_PACKAGE_VENDOR "Giftfall developers")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_CONTACT "Giftfall developers <giftfall@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "match-3 puzzle game with gifts")
set(CPACK_PACKAGE_DESCRIPTION "Swap neighbouring gifts to line up three or more of a colour, clear the
layers of the cells beneath them, break chains, and use rainbow, teleport
and bad gifts and the magic wand. A timed quest of 40 levels, puzzle levels
with undo, and the endless action and cube modes, with player profiles,
saved games and high scores.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
