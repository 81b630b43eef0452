# Installation where a Linux desktop looks: the programs in <prefix>/bin (the program
# itself as `talvenor`), the desktop entry, the icons, the AppStream metainfo, a manual
# page per program and the files a Debian package carries. `cmake --install` uses
# CMake's default prefix; `cpack -G DEB` packages the same tree under /usr.
include(GNUInstallDirs)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
    GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(TALVENOR_APP_ID org.talvenor.Talvenor)
set(TALVENOR_RELEASE_DATE 2027-01-01)
set(TALVENOR_PROGRAMS talvenor talvenor-query talvenor-export talvenor-mkdb)
set(packaging ${CMAKE_SOURCE_DIR}/packaging)
set(generated ${CMAKE_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${generated}/man)

# The build's program keeps its name Talvenor (make run, the README); installed it is
# called as every other Linux program is, in lower case.
install(PROGRAMS $<TARGET_FILE:Talvenor> DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME talvenor)
# A renamed program is not a target's file, which CMake strips by itself.
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND \"${CMAKE_STRIP}\"
            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/talvenor\")
    endif()")
install(TARGETS talvenor-query talvenor-export talvenor-mkdb
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${packaging}/${TALVENOR_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging}/${TALVENOR_APP_ID}.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
configure_file(${packaging}/${TALVENOR_APP_ID}.metainfo.xml
    ${generated}/${TALVENOR_APP_ID}.metainfo.xml @ONLY)
install(FILES ${generated}/${TALVENOR_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The 256 x 256 icon is drawn from the scalable one.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(icon256 ${generated}/${TALVENOR_APP_ID}.png)
add_custom_command(OUTPUT ${icon256}
    COMMAND ${RSVG_CONVERT} -w 256 -h 256 -o ${icon256} ${packaging}/${TALVENOR_APP_ID}.svg
    DEPENDS ${packaging}/${TALVENOR_APP_ID}.svg VERBATIM)

# A manual page per program, written from its --help and --version, compressed as
# Debian keeps them.
find_program(HELP2MAN help2man REQUIRED)
find_program(GZIP gzip REQUIRED)
set(man_pages)
foreach(program ${TALVENOR_PROGRAMS})
    if(program STREQUAL talvenor)
        set(target Talvenor)
    else()
        set(target ${program})
    endif()
    set(page ${generated}/man/${program}.1)
    add_custom_command(OUTPUT ${page}.gz
        COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            ${HELP2MAN} --no-info --no-discard-stderr --section=1
            --include=${packaging}/man/${program}.h2m --output=${page} $<TARGET_FILE:${target}>
        COMMAND ${GZIP} -9nf ${page}
        DEPENDS ${target} ${packaging}/man/${program}.h2m VERBATIM)
    list(APPEND man_pages ${page}.gz)
endforeach()

# What a Debian package carries in its documentation folder: the copyright, and the
# changelog of a native package, compressed.
set(changelog ${generated}/changelog.gz)
add_custom_command(OUTPUT ${changelog}
    COMMAND ${GZIP} -9nc ${packaging}/changelog > ${changelog}
    DEPENDS ${packaging}/changelog VERBATIM)

add_custom_target(packaging-files ALL DEPENDS ${icon256} ${man_pages} ${changelog})
install(FILES ${icon256} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
install(FILES ${man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${packaging}/copyright ${changelog}
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/talvenor)

set(CPACK_PACKAGE_NAME talvenor)
set(CPACK_PACKAGE_VENDOR "Talvenor project")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "query tool for national greenhouse-gas inventory data")
# CPack puts the summary first and indents every line of this text.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Talvenor opens a password-protected Access (Jet 4) database of national
greenhouse-gas inventory data, browses its catalogue of reported variables
through a navigation tree and searches its records as a flat table or as a
party-by-year time series. It only reads the database.

The package also holds talvenor-query, talvenor-export and talvenor-mkdb,
which run a statement, a saved search or a conversion from the command line.")
set(CPACK_PACKAGE_CONTACT "Talvenor project <maintainers@talvenor.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The keyring that remembers passwords is reached over D-Bus; without one the program
# asks each time.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gnome-keyring | kwalletmanager")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://talvenor.org/")
include(CPack)
