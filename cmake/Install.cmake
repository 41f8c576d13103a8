# What an installation holds, and the Debian package made of it (scripts/package).
include(GNUInstallDirs)

set(QUILLET_APP_ID org.dscquillet.Quillet)
set(QUILLET_LINUX_DIR ${PROJECT_SOURCE_DIR}/resources/linux)
set(QUILLET_GENERATED ${CMAKE_BINARY_DIR}/generated)

install(TARGETS quillet quillet-exercise quillet-instructor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/exercises DESTINATION ${CMAKE_INSTALL_DATADIR}/quillet)
install(FILES ${PROJECT_SOURCE_DIR}/resources/channels.ini DESTINATION ${CMAKE_INSTALL_DATADIR}/quillet)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/example DESTINATION ${CMAKE_INSTALL_DATADIR}/quillet)
install(FILES ${QUILLET_LINUX_DIR}/${QUILLET_APP_ID}.desktop ${QUILLET_LINUX_DIR}/org.dscquillet.Instructor.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${QUILLET_LINUX_DIR}/${QUILLET_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The icon's PNG sizes, the metadata with the version, the man page compressed.
configure_file(${QUILLET_LINUX_DIR}/${QUILLET_APP_ID}.metainfo.xml ${QUILLET_GENERATED}/${QUILLET_APP_ID}.metainfo.xml
               @ONLY)
configure_file(${QUILLET_LINUX_DIR}/quillet.1 ${QUILLET_GENERATED}/quillet.1 @ONLY)
configure_file(${QUILLET_LINUX_DIR}/quillet-exercise.1 ${QUILLET_GENERATED}/quillet-exercise.1 @ONLY)
configure_file(${QUILLET_LINUX_DIR}/quillet-instructor.1 ${QUILLET_GENERATED}/quillet-instructor.1 @ONLY)
add_custom_command(OUTPUT ${QUILLET_GENERATED}/icons/256x256/apps/${QUILLET_APP_ID}.png
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:quillet_icons>
          ${QUILLET_GENERATED}/icons ${QUILLET_APP_ID}
  DEPENDS quillet_icons)
set(QUILLET_MAN_PAGES quillet.1 quillet-exercise.1 quillet-instructor.1)
list(TRANSFORM QUILLET_MAN_PAGES PREPEND ${QUILLET_GENERATED}/ OUTPUT_VARIABLE QUILLET_MAN_SOURCES)
list(TRANSFORM QUILLET_MAN_SOURCES APPEND .gz OUTPUT_VARIABLE QUILLET_MAN_GZ)
add_custom_command(OUTPUT ${QUILLET_MAN_GZ}
  COMMAND gzip -9nf -k ${QUILLET_MAN_SOURCES}
  DEPENDS ${QUILLET_MAN_SOURCES})
add_custom_command(OUTPUT ${QUILLET_GENERATED}/changelog.gz
  COMMAND gzip -9n -c ${QUILLET_LINUX_DIR}/changelog > ${QUILLET_GENERATED}/changelog.gz
  DEPENDS ${QUILLET_LINUX_DIR}/changelog)
add_custom_target(quillet_desktop_files ALL
  DEPENDS ${QUILLET_GENERATED}/icons/256x256/apps/${QUILLET_APP_ID}.png ${QUILLET_MAN_GZ}
          ${QUILLET_GENERATED}/changelog.gz)
install(DIRECTORY ${QUILLET_GENERATED}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${QUILLET_GENERATED}/${QUILLET_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${QUILLET_MAN_GZ} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${QUILLET_LINUX_DIR}/copyright ${QUILLET_GENERATED}/changelog.gz ${PROJECT_SOURCE_DIR}/docs/exercises.md
        ${PROJECT_SOURCE_DIR}/docs/classroom-server.md ${PROJECT_SOURCE_DIR}/docs/classroom_server.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quillet)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillet)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "DSC Quillet")
set(CPACK_PACKAGE_CONTACT "DSC Quillet maintainers <maintainers@dscquillet.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "training simulator of a marine VHF radio's DSC unit")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "DSC Quillet simulates the Digital Selective Calling unit of a marine VHF
radio for instructors and trainees preparing for marine radio operator
certificates. Each trainee runs one station: it sends and acknowledges DSC
calls, logs what it hears with flashing alarms, talks on a simulated VHF
channel with push-to-talk and plays recorded messages, alone on one PC or
with the stations of a classroom network.")
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded as a plug-in, so the library scan does not see it: the session record's SQLite driver.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite")
# The sound server the voice uses through Qt Multimedia, Qt's own
# translations (the standard buttons in the trainee's language), and the
# speech model the station recognises its own talk with (off without it).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "pulseaudio | pipewire-pulse, qt6-translations-l10n, pocketsphinx-en-us")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
