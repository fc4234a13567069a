# GoogleTest for the tests, as the targets GTest::gtest and GTest::gtest_main;
# sets QIV_GTEST_FOUND. A native build uses an installed GoogleTest
# (find_package: Debian's libgtest-dev, `vcpkg install gtest`, ...). A cross
# build compiles GoogleTest for the target from the build machine's sources
# (Debian's googletest package puts them in /usr/src/googletest).

if(CMAKE_CROSSCOMPILING)
  set(QIV_GTEST_SOURCE_DIR /usr/src/googletest/googletest CACHE PATH "GoogleTest sources to build for the tests")
  if(EXISTS ${QIV_GTEST_SOURCE_DIR}/CMakeLists.txt)
    set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
    set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(${QIV_GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
    set(QIV_GTEST_FOUND TRUE)
  else()
    set(QIV_GTEST_FOUND FALSE)
  endif()
  set(QIV_GTEST_WHERE "no GoogleTest sources in QIV_GTEST_SOURCE_DIR = ${QIV_GTEST_SOURCE_DIR}")
  set(QIV_GTEST_USERS "the unit tests and the end-to-end tests")
else()
  find_package(GTest)
  set(QIV_GTEST_FOUND ${GTest_FOUND})
  set(QIV_GTEST_WHERE "find_package(GTest) found none")
  set(QIV_GTEST_USERS "the unit tests")
endif()

if(NOT QIV_GTEST_FOUND)
  message(STATUS "GoogleTest not found (${QIV_GTEST_WHERE}): ${QIV_GTEST_USERS} are skipped")
endif()
