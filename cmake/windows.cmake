# The program qiv.exe: the portable core, the Win32 backend, WinMain and the
# resources. Included by the root CMakeLists.txt when building for Windows.
enable_language(RC)

set(QIV_ROOT ${CMAKE_CURRENT_LIST_DIR}/..)
set(QIV_BITMAP_DIR ${CMAKE_BINARY_DIR}/bitmaps)

file(GLOB QIV_WIN32_SOURCES CONFIGURE_DEPENDS
  ${QIV_ROOT}/platform/win32/win32_*.cpp
  ${QIV_ROOT}/app/*_win32.cpp)
file(GLOB QIV_RESOURCE_SCRIPTS CONFIGURE_DEPENDS ${QIV_ROOT}/ui/*.rc ${QIV_ROOT}/ui/*.h ${QIV_ROOT}/ui/*.manifest)

add_executable(qiv WIN32 ${QIV_WIN32_SOURCES} ${QIV_ROOT}/ui/qiv.rc)
target_link_libraries(qiv PRIVATE qiv_core)
target_compile_definitions(qiv PRIVATE UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX)
# The resource script finds its own includes in ui/, the generated pictures in
# the bitmap folder.
target_include_directories(qiv PRIVATE ${QIV_ROOT}/ui ${QIV_BITMAP_DIR})
set_target_properties(qiv PROPERTIES OUTPUT_NAME qiv RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

if(MINGW)
  # One self-contained executable: no runtime DLLs beyond the system's.
  target_link_options(qiv PRIVATE -municode -mwindows -static -static-libgcc -static-libstdc++ $<$<OR:$<CONFIG:Release>,$<CONFIG:MinSizeRel>>:-s>)
endif()

set(QIV_BITMAP_NAMES TLO BMI2 WHR BCG ZAAP POS SPAL BILANS)
set(QIV_PICTURES)
foreach(name ${QIV_BITMAP_NAMES})
  list(APPEND QIV_PICTURES ${QIV_BITMAP_DIR}/${name}.bmp)
endforeach()
list(APPEND QIV_PICTURES ${QIV_BITMAP_DIR}/qiv.ico)

include(${QIV_ROOT}/cmake/bitmaps.cmake)
qiv_generate_bitmaps(${QIV_BITMAP_DIR})
add_dependencies(qiv qiv_bitmaps)

# The resource object is rebuilt when a picture or an included script changes.
set_source_files_properties(${QIV_ROOT}/ui/qiv.rc PROPERTIES OBJECT_DEPENDS "${QIV_PICTURES};${QIV_RESOURCE_SCRIPTS}")
