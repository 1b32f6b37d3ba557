# Installation. The programs look for DATA.txt beside their own executable. On Windows they
# and the table go into the install folder itself, which scripts/package-windows.sh packs into
# the zip and the installer. On Linux they live with the table in lib/orvane/ and bin/ holds
# links to them (the programs find their real folder through /proc/self/exe, which names the
# link's target); CPack makes the Debian package.
set(ORVANE_PROGRAMS orvane-convert)
if(ORVANE_BUILD_GUI)
    list(APPEND ORVANE_PROGRAMS Orvane)
endif()

if(WIN32)
    install(TARGETS ${ORVANE_PROGRAMS} RUNTIME DESTINATION .)
    install(FILES examples/DATA.txt DESTINATION .)
    return()
endif()

include(GNUInstallDirs)
set(ORVANE_PROGRAM_DIR ${CMAKE_INSTALL_LIBDIR}/orvane)

install(TARGETS ${ORVANE_PROGRAMS} RUNTIME DESTINATION ${ORVANE_PROGRAM_DIR})
install(FILES examples/DATA.txt DESTINATION ${ORVANE_PROGRAM_DIR}
        PERMISSIONS OWNER_READ GROUP_READ WORLD_READ)
foreach(program IN LISTS ORVANE_PROGRAMS)
    file(RELATIVE_PATH target /${CMAKE_INSTALL_BINDIR} /${ORVANE_PROGRAM_DIR}/${program})
    install(CODE "
        file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
        file(CREATE_LINK \"${target}\"
             \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${program}\" SYMBOLIC)
    ")
endforeach()

if(ORVANE_BUILD_GUI)
    install(FILES res/orvane.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    foreach(size 16 32 48)
        install(FILES res/icon-${size}.png
                DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
                RENAME orvane.png)
    endforeach()
endif()
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvane)
set(CPACK_PACKAGE_VENDOR Kestova)
set(CPACK_PACKAGE_CONTACT "Kestova Customer Support <support@kestova.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# The libraries the programs link to, found by dpkg-shlibdeps; the dialogs' font besides.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(ORVANE_BUILD_GUI)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-extra)
endif()
set(CPACK_STRIP_FILES ON)
include(CPack)
