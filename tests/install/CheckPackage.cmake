# cmake -DBUILD_DIR=... -DOUT=... -DLINTIAN=... -P CheckPackage.cmake
# The Debian package as the README makes it: its files under /usr, and lintian finds no
# error and no warning in it.
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND cpack -G DEB -B ${OUT} WORKING_DIRECTORY ${BUILD_DIR}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
file(GLOB package ${OUT}/talvenor_*.deb)
if(NOT status EQUAL 0 OR NOT package)
    message(FATAL_ERROR "cpack failed: ${out}")
endif()

execute_process(COMMAND dpkg-deb --contents ${package} OUTPUT_VARIABLE contents)
foreach(file usr/bin/talvenor usr/bin/talvenor-query usr/bin/talvenor-export
        usr/bin/talvenor-mkdb usr/share/applications/org.talvenor.Talvenor.desktop
        usr/share/metainfo/org.talvenor.Talvenor.metainfo.xml
        usr/share/man/man1/talvenor.1.gz usr/share/doc/talvenor/copyright
        usr/share/doc/talvenor/changelog.gz)
    if(NOT contents MATCHES " \\./${file}\n")
        message(FATAL_ERROR "the package lacks ${file}:\n${contents}")
    endif()
endforeach()
if(contents MATCHES " \\./opt/")
    message(FATAL_ERROR "the package installs under /opt:\n${contents}")
endif()

execute_process(COMMAND ${LINTIAN} --tag-display-limit 0 ${package}
    OUTPUT_VARIABLE findings ERROR_QUIET)
if(findings MATCHES "(^|\n)[EW]: ")
    message(FATAL_ERROR "lintian:\n${findings}")
endif()
