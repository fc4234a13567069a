# The background pictures and the icon are drawn at build time by a small host
# tool (tools/make_bitmaps.cpp), which must run on the build machine.
#
#   qiv_generate_bitmaps(OUT_DIR)
#
# creates the target qiv_bitmaps, whose outputs are OUT_DIR/<name>.bmp for
# every background of ui/backgrounds.def and OUT_DIR/qiv.ico, and writes
# OUT_DIR/backgrounds.rc, the resource lines of the backgrounds (included by
# ui/qiv.rc). Sets QIV_BITMAP_FILES to all of these files.
# When cross-compiling, CMake's compiler makes target binaries, so the tool is
# built with the host's own C++ compiler instead.

set(QIV_BITMAP_TOOL_SOURCE ${PROJECT_SOURCE_DIR}/tools/make_bitmaps.cpp)
set(QIV_BACKGROUNDS_DEF ${PROJECT_SOURCE_DIR}/ui/backgrounds.def)

# The background names, in the order of ui/backgrounds.def.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${QIV_BACKGROUNDS_DEF})
file(STRINGS ${QIV_BACKGROUNDS_DEF} QIV_BACKGROUND_LINES REGEX "^[ \t]*QIV_BACKGROUND")
set(QIV_BACKGROUND_NAMES)
foreach(line ${QIV_BACKGROUND_LINES})
  if(NOT line MATCHES "^[ \t]*QIV_BACKGROUND\\(([A-Za-z0-9_]+)\\)[ \t]*$")
    message(FATAL_ERROR "${QIV_BACKGROUNDS_DEF}: not a QIV_BACKGROUND(name) line: ${line}")
  endif()
  list(APPEND QIV_BACKGROUND_NAMES ${CMAKE_MATCH_1})
endforeach()
if(NOT QIV_BACKGROUND_NAMES)
  message(FATAL_ERROR "${QIV_BACKGROUNDS_DEF} names no background")
endif()

function(qiv_generate_bitmaps OUT_DIR)
  get_filename_component(out_dir ${OUT_DIR} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_BINARY_DIR})
  set(outputs)
  set(resource_lines "// Written by cmake/bitmaps.cmake from ui/backgrounds.def.\n")
  foreach(name ${QIV_BACKGROUND_NAMES})
    list(APPEND outputs ${out_dir}/${name}.bmp)
    string(APPEND resource_lines "${name} BITMAP \"${name}.bmp\"\n")
  endforeach()
  list(APPEND outputs ${out_dir}/qiv.ico)
  file(GENERATE OUTPUT ${out_dir}/backgrounds.rc CONTENT "${resource_lines}")

  set(tool_sources ${QIV_BITMAP_TOOL_SOURCE} ${QIV_BACKGROUNDS_DEF} ${PROJECT_SOURCE_DIR}/ui/backgrounds.h)
  if(CMAKE_CROSSCOMPILING)
    # Search the host, not the target's sysroot.
    find_program(QIV_HOST_CXX NAMES c++ g++ clang++ NO_CMAKE_FIND_ROOT_PATH)
    if(NOT QIV_HOST_CXX)
      message(FATAL_ERROR "No host C++ compiler (c++, g++ or clang++) found to build make_bitmaps")
    endif()
    set(tool ${CMAKE_CURRENT_BINARY_DIR}/host/make_bitmaps)
    if(CMAKE_HOST_WIN32)
      string(APPEND tool ".exe")
    endif()
    add_custom_command(
      OUTPUT ${tool}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/host
      COMMAND ${QIV_HOST_CXX} -std=c++17 -O2 -I${PROJECT_SOURCE_DIR} -o ${tool} ${QIV_BITMAP_TOOL_SOURCE}
      DEPENDS ${tool_sources}
      COMMENT "Building the host tool make_bitmaps"
      VERBATIM)
    set(tool_command ${tool})
    set(tool_dependency ${tool})
  else()
    add_executable(make_bitmaps ${QIV_BITMAP_TOOL_SOURCE})
    target_include_directories(make_bitmaps PRIVATE ${PROJECT_SOURCE_DIR})
    set(tool_command $<TARGET_FILE:make_bitmaps>)
    set(tool_dependency make_bitmaps)
  endif()

  add_custom_command(
    OUTPUT ${outputs}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
    COMMAND ${tool_command} ${out_dir}
    DEPENDS ${tool_dependency} ${tool_sources}
    COMMENT "Drawing the background bitmaps and the icon"
    VERBATIM)
  add_custom_target(qiv_bitmaps DEPENDS ${outputs})
  set(QIV_BITMAP_FILES ${outputs} ${out_dir}/backgrounds.rc PARENT_SCOPE)
endfunction()
