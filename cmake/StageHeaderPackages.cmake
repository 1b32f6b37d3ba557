# A cross build searches packages only under its target's root, where Debian's header-only
# packages are not. Their headers and CMake package files are copied into a prefix of the build
# tree, which is added to the search roots; nothing else of the host's /usr is seen.
set(ORVANE_STAGED_PREFIX ${PROJECT_BINARY_DIR}/staged)

# CLI11 (Debian: libcli11-dev): headers in /usr/include/CLI, package in /usr/share/cmake/CLI11.
set(ORVANE_CLI11_ROOT /usr CACHE PATH "Where CLI11's include/ and share/cmake/ are")
file(COPY ${ORVANE_CLI11_ROOT}/include/CLI DESTINATION ${ORVANE_STAGED_PREFIX}/include)
file(COPY ${ORVANE_CLI11_ROOT}/share/cmake/CLI11 DESTINATION ${ORVANE_STAGED_PREFIX}/share/cmake)

list(APPEND CMAKE_FIND_ROOT_PATH ${ORVANE_STAGED_PREFIX})
