# Libraries of the online services and their tests. Include this file at the end of the top-level
# CMakeLists.txt: include(tests/online.cmake).
#
# Configured with -DCMAKE_PROJECT_INCLUDE=tests/online.cmake instead (before the top-level file
# names it), it defers itself until the targets exist.
if(NOT TARGET tests)
  # Deferred arguments are expanded when the call runs: pin the path now.
  set(ONLINE_CMAKE_FILE ${CMAKE_CURRENT_LIST_FILE})
  cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL include "${ONLINE_CMAKE_FILE}")
  return()
endif()

find_package(PkgConfig REQUIRED)
# The desktop notification service is reached over D-Bus through sd-bus (Debian: libsystemd-dev).
pkg_check_modules(SYSTEMD REQUIRED IMPORTED_TARGET libsystemd)
target_link_libraries(engine PRIVATE PkgConfig::SYSTEMD)
# The tests' local HTTP server (Debian: libcpp-httplib-dev).
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
target_link_libraries(tests PRIVATE PkgConfig::HTTPLIB)
