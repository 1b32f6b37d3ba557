# Windows programs of a cross build run under Wine (Debian: wine64): every test of the build,
# and the discovery of the tests of a test executable, go through cmake/wine-run.sh.in, which
# uses a Wine prefix inside the build tree.
find_program(ORVANE_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
find_program(ORVANE_WINESERVER NAMES wineserver64 wineserver PATHS /usr/lib/wine
             NO_CMAKE_FIND_ROOT_PATH)
if(NOT ORVANE_WINE OR NOT ORVANE_WINESERVER)
    message(WARNING "Wine was not found: the Windows tests cannot run on this machine")
endif()
set(ORVANE_WINEPREFIX ${PROJECT_BINARY_DIR}/wine-prefix)
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.sh.in ${PROJECT_BINARY_DIR}/wine-run
               @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
               GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_BINARY_DIR}/wine-run)
