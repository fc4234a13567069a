# The background pictures and the icon are drawn at build time by a small host
# tool (tools/make_bitmaps.cpp), which must run on the build machine.
#
#   qiv_generate_bitmaps(OUT_DIR)
#
# creates the target qiv_bitmaps, whose outputs are OUT_DIR/TLO.bmp, BMI2.bmp,
# WHR.bmp, BCG.bmp, ZAAP.bmp, POS.bmp, SPAL.bmp, BILANS.bmp and OUT_DIR/qiv.ico.
# When cross-compiling, CMake's compiler makes target binaries, so the tool is
# built with the host's own C++ compiler instead.

set(QIV_BITMAP_TOOL_SOURCE ${CMAKE_CURRENT_LIST_DIR}/../tools/make_bitmaps.cpp)
get_filename_component(QIV_BITMAP_TOOL_SOURCE ${QIV_BITMAP_TOOL_SOURCE} ABSOLUTE)

function(qiv_generate_bitmaps OUT_DIR)
  get_filename_component(out_dir ${OUT_DIR} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_BINARY_DIR})
  set(outputs)
  foreach(name TLO BMI2 WHR BCG ZAAP POS SPAL BILANS)
    list(APPEND outputs ${out_dir}/${name}.bmp)
  endforeach()
  list(APPEND outputs ${out_dir}/qiv.ico)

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
      COMMAND ${QIV_HOST_CXX} -std=c++17 -O2 -o ${tool} ${QIV_BITMAP_TOOL_SOURCE}
      DEPENDS ${QIV_BITMAP_TOOL_SOURCE}
      COMMENT "Building the host tool make_bitmaps"
      VERBATIM)
    set(tool_command ${tool})
    set(tool_dependency ${tool})
  else()
    add_executable(make_bitmaps ${QIV_BITMAP_TOOL_SOURCE})
    set(tool_command $<TARGET_FILE:make_bitmaps>)
    set(tool_dependency make_bitmaps)
  endif()

  add_custom_command(
    OUTPUT ${outputs}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
    COMMAND ${tool_command} ${out_dir}
    DEPENDS ${tool_dependency} ${QIV_BITMAP_TOOL_SOURCE}
    COMMENT "Drawing the background bitmaps and the icon"
    VERBATIM)
  add_custom_target(qiv_bitmaps DEPENDS ${outputs})
endfunction()
