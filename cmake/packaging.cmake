# The Debian package (tools/package): what the program needs beyond the
# install rules above, and CPack's DEB generator. The library dependencies
# are found by dpkg-shlibdeps; what is loaded at run time (Qt's database
# drivers) is named by hand.

# Manual pages, compressed as Debian keeps them (no time stamp inside).
set(quizmo_man_pages)
foreach(page quizmo.1 quizmo-convert.1)
    set(compressed ${CMAKE_BINARY_DIR}/man/${page}.gz)
    add_custom_command(OUTPUT ${compressed}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
        COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/data/man/${page} > ${compressed}
        DEPENDS ${PROJECT_SOURCE_DIR}/data/man/${page}
        VERBATIM)
    list(APPEND quizmo_man_pages ${compressed})
endforeach()
set(quizmo_changelog ${CMAKE_BINARY_DIR}/doc/changelog.gz)
add_custom_command(OUTPUT ${quizmo_changelog}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/doc
    COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/data/debian/changelog > ${quizmo_changelog}
    DEPENDS ${PROJECT_SOURCE_DIR}/data/debian/changelog
    VERBATIM)
add_custom_target(quizmo_package_files ALL DEPENDS ${quizmo_man_pages} ${quizmo_changelog})

install(FILES ${quizmo_man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES data/quizmo.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
        RENAME io.github.quizmo.Quizmo.metainfo.xml)
install(FILES data/postgresql/setup.sql DESTINATION ${CMAKE_INSTALL_DATADIR}/quizmo)
install(FILES data/debian/copyright ${quizmo_changelog}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quizmo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quizmo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Quizmo developers <quizmo@quizmo.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "make short tests and take them at the same desk")
# The long description as it is to read, lines and paragraphs; CPack
# indents it for the control file.
set(CPACK_PACKAGE_DESCRIPTION
    "Quizmo makes short tests of direct, multiple-choice and labelling
questions and runs them: each answer shows right or wrong, and a summary
gives the marks. Every run is kept, and may be sent to the school's
PostgreSQL server.

A school sets Quizmo up once for every desk in /etc/xdg/Quizmo/Quizmo.conf,
where it can lock settings and make a pupil's desk that only takes tests.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its database drivers by name: the results history (SQLite) and
# the school's server (PostgreSQL).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, libqt6sql6-psql")
# Qt's own texts (standard buttons, file dialogs) in German, French and
# Spanish; Wayland desktops without X.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland")
# CPack installs under /usr through DESTDIR, so the install rules leave the
# MIME and desktop caches to the system's own triggers.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
