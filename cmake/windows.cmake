# The program qiv.exe: the portable core, the Win32 backend, WinMain and the
# resources. Included by the root CMakeLists.txt when building for Windows.
enable_language(RC)

set(QIV_BITMAP_DIR ${CMAKE_BINARY_DIR}/bitmaps)

file(GLOB QIV_WIN32_BACKEND_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/platform/win32/win32_*.cpp)
file(GLOB QIV_WIN32_APP_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/app/*_win32.cpp)
file(GLOB QIV_RESOURCE_SCRIPTS CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/ui/*.rc ${PROJECT_SOURCE_DIR}/ui/*.h ${PROJECT_SOURCE_DIR}/ui/*.def
  ${PROJECT_SOURCE_DIR}/ui/*.manifest)

# The Win32 backend of the port, for qiv.exe and the paint measurement of
# bench/startup. It stands on the port and links with what is below it alone.
add_library(qiv_win32 STATIC ${QIV_WIN32_BACKEND_SOURCES})
target_link_libraries(qiv_win32 PUBLIC qiv_platform)
qiv_add_layer_link_checks(qiv_win32)
target_compile_definitions(qiv_win32 PUBLIC UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX)

add_executable(qiv WIN32 ${QIV_WIN32_APP_SOURCES} ${PROJECT_SOURCE_DIR}/ui/qiv.rc)
target_link_libraries(qiv PRIVATE qiv_core qiv_win32)
# The resource script finds its own includes in ui/, the generated pictures
# and their resource lines in the bitmap folder.
target_include_directories(qiv PRIVATE ${PROJECT_SOURCE_DIR}/ui ${QIV_BITMAP_DIR})
set_target_properties(qiv PROPERTIES OUTPUT_NAME qiv RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

if(MINGW)
  # One self-contained executable: no runtime DLLs beyond the system's.
  target_link_options(qiv PRIVATE -municode -mwindows -static -static-libgcc -static-libstdc++ $<$<OR:$<CONFIG:Release>,$<CONFIG:MinSizeRel>>:-s>)
  # Sections start on page boundaries in the file too, so the loader can map
  # them instead of reading them in (Wine reads a section whose file offset is
  # not page-aligned): the pictures are read from disk only once shown.
  target_link_options(qiv PRIVATE -Wl,--file-alignment=4096)
endif()

include(${PROJECT_SOURCE_DIR}/cmake/bitmaps.cmake)
qiv_generate_bitmaps(${QIV_BITMAP_DIR})
add_dependencies(qiv qiv_bitmaps)

# The resource object is rebuilt when a picture or an included script changes.
set_source_files_properties(${PROJECT_SOURCE_DIR}/ui/qiv.rc PROPERTIES OBJECT_DEPENDS "${QIV_BITMAP_FILES};${QIV_RESOURCE_SCRIPTS}")
