# The program's layers as libraries, one each, lowest first: base < platform
# < ui < the features < app, as cmake/layer_check.cmake orders them. Each
# library links the one below it and nothing else, so a call goes down the
# layers at link time as an include does at compile time.
#
#   qiv_add_layer_library(NAME FOLDERS folder... [SOURCES file...] [BELOW library])
#       makes the static library NAME of every .cpp file under the folders
#       (relative to the source tree; the platforms' backends and the
#       _win32.cpp files left out), with SOURCES beside them, linked to BELOW.
#   qiv_add_layer_link_checks(library...)
#       makes, for each library, a program of all its objects and nothing
#       else but the libraries below it: a call of the library to a layer
#       above it (a declaration written by hand instead of an include, say)
#       fails that link, naming the symbol. The program itself would link,
#       as its higher layers are in it anyway.

function(qiv_add_layer_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "BELOW" "FOLDERS;SOURCES")
  set(patterns)
  foreach(folder ${arg_FOLDERS})
    list(APPEND patterns ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  endforeach()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "/platform/(win32|posix|recording)/")
  list(FILTER sources EXCLUDE REGEX "_win32\\.cpp$")
  add_library(${name} STATIC ${sources} ${arg_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  if(arg_BELOW)
    target_link_libraries(${name} PUBLIC ${arg_BELOW})
  endif()
endfunction()

function(qiv_add_layer_link_checks)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang" AND CMAKE_VERSION VERSION_LESS 3.24)
    return()  # no way to link a whole library
  endif()
  foreach(library ${ARGN})
    set(check ${library}_link_check)
    add_executable(${check} ${PROJECT_SOURCE_DIR}/cmake/layer_link_check.cpp)
    if(NOT CMAKE_VERSION VERSION_LESS 3.24)
      target_link_libraries(${check} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${library}>")
    else()
      target_link_libraries(${check} PRIVATE -Wl,--whole-archive ${library} -Wl,--no-whole-archive)
    endif()
    set_target_properties(${check} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/layer_link_check)
  endforeach()
endfunction()
