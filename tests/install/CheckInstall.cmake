# cmake -DBUILD_DIR=... -DPREFIX=... -DVALIDATE=... -DVERSION=... -P CheckInstall.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
    RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

foreach(file bin/Talvenor bin/talvenor-mkdb bin/talvenor-query
        share/applications/talvenor.desktop share/icons/hicolor/scalable/apps/talvenor.svg)
    if(NOT EXISTS ${PREFIX}/${file})
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()

set(entry ${PREFIX}/share/applications/talvenor.desktop)
execute_process(COMMAND ${VALIDATE} ${entry} RESULT_VARIABLE status
    OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0 OR NOT out STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate: ${out}")
endif()
file(READ ${entry} text)
if(NOT text MATCHES "Exec=${PREFIX}/bin/Talvenor\n")
    message(FATAL_ERROR "the desktop entry does not start the installed program:\n${text}")
endif()

foreach(program Talvenor talvenor-mkdb talvenor-query)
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
endforeach()
