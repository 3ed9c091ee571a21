# Translations: content/po holds CODE.po for each language LINGUAS lists.
# The game's texts are staged from them by mkdata (target run_data); the
# desktop entry and the AppStream file are translated here by msgfmt from
# the same files. The template build/po/giftfall.pot joins the game's texts
# (mkdata --pot, written by run_data) and the strings xgettext finds in the
# two packaging files; scripts/update_po.sh merges it into every .po.
find_program(MSGFMT msgfmt REQUIRED)
find_program(XGETTEXT xgettext REQUIRED)
set(GIFTFALL_PO_DIR ${CMAKE_SOURCE_DIR}/content/po)
set(GIFTFALL_POT_DIR ${CMAKE_BINARY_DIR}/po)
file(STRINGS ${GIFTFALL_PO_DIR}/LINGUAS GIFTFALL_LINGUAS REGEX "^[^#]")
set(GIFTFALL_PO_FILES)
foreach(language ${GIFTFALL_LINGUAS})
  list(APPEND GIFTFALL_PO_FILES ${GIFTFALL_PO_DIR}/${language}.po)
endforeach()

# Named from the source folder, as the references in the template read.
set(GIFTFALL_DESKTOP_SOURCES packaging/giftfall.desktop packaging/io.github.giftfall.metainfo.xml)
add_custom_target(pot ALL
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${GIFTFALL_POT_DIR}/texts.pot ${GIFTFALL_POT_DIR}/giftfall.pot.new
  COMMAND ${XGETTEXT} --join-existing --from-code=UTF-8 --omit-header
          -o ${GIFTFALL_POT_DIR}/giftfall.pot.new ${GIFTFALL_DESKTOP_SOURCES}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${GIFTFALL_POT_DIR}/giftfall.pot.new ${GIFTFALL_POT_DIR}/giftfall.pot
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  COMMENT "Extracting the translators' template"
  VERBATIM)
add_dependencies(pot run_data)

set(GIFTFALL_DESKTOP_FILE ${CMAKE_BINARY_DIR}/packaging/giftfall.desktop)
set(GIFTFALL_METAINFO_FILE ${CMAKE_BINARY_DIR}/packaging/io.github.giftfall.metainfo.xml)
add_custom_command(OUTPUT ${GIFTFALL_DESKTOP_FILE}
  COMMAND ${MSGFMT} --desktop --template ${CMAKE_SOURCE_DIR}/packaging/giftfall.desktop
          -d ${GIFTFALL_PO_DIR} -o ${GIFTFALL_DESKTOP_FILE}
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/giftfall.desktop ${GIFTFALL_PO_FILES} ${GIFTFALL_PO_DIR}/LINGUAS
  COMMENT "Translating the desktop entry"
  VERBATIM)
add_custom_command(OUTPUT ${GIFTFALL_METAINFO_FILE}
  COMMAND ${MSGFMT} --xml --template ${CMAKE_SOURCE_DIR}/packaging/io.github.giftfall.metainfo.xml
          -d ${GIFTFALL_PO_DIR} -o ${GIFTFALL_METAINFO_FILE}
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/io.github.giftfall.metainfo.xml ${GIFTFALL_PO_FILES}
          ${GIFTFALL_PO_DIR}/LINGUAS
  COMMENT "Translating the AppStream metadata"
  VERBATIM)
add_custom_target(desktop_files ALL DEPENDS ${GIFTFALL_DESKTOP_FILE} ${GIFTFALL_METAINFO_FILE})
