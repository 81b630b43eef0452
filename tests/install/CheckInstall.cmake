# cmake -DBUILD_DIR=... -DPREFIX=... -DDESKTOP_VALIDATE=... -DAPPSTREAM=... -DVERSION=... -P CheckInstall.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
    RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

set(id org.talvenor.Talvenor)
set(programs talvenor talvenor-query talvenor-export talvenor-mkdb)
set(expected
    share/applications/${id}.desktop
    share/icons/hicolor/scalable/apps/${id}.svg
    share/icons/hicolor/256x256/apps/${id}.png
    share/metainfo/${id}.metainfo.xml
    share/doc/talvenor/copyright
    share/doc/talvenor/changelog.gz)
foreach(program ${programs})
    list(APPEND expected bin/${program} share/man/man1/${program}.1.gz)
endforeach()
foreach(file ${expected})
    if(NOT EXISTS ${PREFIX}/${file})
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()

# Nothing else: no second copy of a program under another name.
file(GLOB installed_programs RELATIVE ${PREFIX}/bin ${PREFIX}/bin/*)
list(SORT installed_programs)
set(sorted ${programs})
list(SORT sorted)
if(NOT installed_programs STREQUAL sorted)
    message(FATAL_ERROR "bin holds ${installed_programs}")
endif()

function(check_quiet what)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${what}: ${out}")
    endif()
    set(output "${out}" PARENT_SCOPE)
endfunction()

set(entry ${PREFIX}/share/applications/${id}.desktop)
check_quiet(desktop-file-validate ${DESKTOP_VALIDATE} ${entry})
if(NOT output STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate: ${output}")
endif()
file(READ ${entry} text)
foreach(line "Exec=talvenor %f" "MimeType=application/vnd.ms-access;" "Icon=${id}")
    if(NOT text MATCHES "\n${line}\n")
        message(FATAL_ERROR "the desktop entry lacks '${line}':\n${text}")
    endif()
endforeach()

check_quiet(appstreamcli ${APPSTREAM} validate --no-net ${PREFIX}/share/metainfo/${id}.metainfo.xml)
file(READ ${PREFIX}/share/metainfo/${id}.metainfo.xml metainfo)
foreach(part "<screenshot" "<release version=\"${VERSION}\"" "<launchable type=\"desktop-id\">${id}.desktop")
    if(NOT metainfo MATCHES "${part}")
        message(FATAL_ERROR "the metainfo lacks ${part}")
    endif()
endforeach()

# The 256 x 256 icon is that size.
file(READ ${PREFIX}/share/icons/hicolor/256x256/apps/${id}.png png HEX LIMIT 24)
if(NOT png MATCHES "^89504e470d0a1a0a.*0000010000000100$")
    message(FATAL_ERROR "the icon is not a 256 x 256 PNG: ${png}")
endif()

foreach(program ${programs})
    execute_process(COMMAND ${PREFIX}/bin/${program} --version RESULT_VARIABLE status
        OUTPUT_VARIABLE out)
    if(NOT status EQUAL 0 OR NOT out STREQUAL "${program} ${VERSION}\n")
        message(FATAL_ERROR "${program} --version: ${status} '${out}'")
    endif()
    execute_process(COMMAND ${PREFIX}/bin/${program} --help RESULT_VARIABLE status
        OUTPUT_VARIABLE out)
    if(NOT status EQUAL 0 OR NOT out MATCHES "^usage: ${program} ")
        message(FATAL_ERROR "${program} --help: ${status} '${out}'")
    endif()
    # The manual page is the program's own: its name and its usage line.
    execute_process(COMMAND gzip -dc ${PREFIX}/share/man/man1/${program}.1.gz OUTPUT_VARIABLE page)
    string(REPLACE "\\-" "-" page "${page}")
    if(NOT page MATCHES "\\.SH NAME\n${program} - " OR NOT page MATCHES "usage: ${program} ")
        message(FATAL_ERROR "the manual page of ${program}:\n${page}")
    endif()
endforeach()
