# qiv_check_sources(FOLDERS folder... [NOT_BUILT_HERE regex...])
#
# Fails the configuration when a .cpp file under the FOLDERS (relative to the
# source tree) is built into no target, or into more than one, of this build.
# Files whose relative path matches a NOT_BUILT_HERE regex belong to another
# platform and must be in no target. The globs of the targets pick up new
# files by themselves; this catches the file a glob or a filter misses.

# Every buildsystem target defined in DIR and below.
function(qiv_targets_below dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir ${subdirs})
    qiv_targets_below(${subdir} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(qiv_check_sources)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "" "FOLDERS;NOT_BUILT_HERE")
  set(root ${PROJECT_SOURCE_DIR})
  set(patterns)
  foreach(folder ${arg_FOLDERS})
    list(APPEND patterns ${root}/${folder}/*.cpp)
  endforeach()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})

  # owners_<hash of the path>: the targets a file is built into.
  qiv_targets_below(${root} targets)
  foreach(target ${targets})
    get_target_property(target_sources ${target} SOURCES)
    get_target_property(target_dir ${target} SOURCE_DIR)
    if(NOT target_sources)
      continue()
    endif()
    foreach(source ${target_sources})
      if(source MATCHES "\\$<")
        continue()
      endif()
      get_filename_component(path ${source} ABSOLUTE BASE_DIR ${target_dir})
      string(MD5 key ${path})
      list(APPEND owners_${key} ${target})
    endforeach()
  endforeach()

  set(problems)
  foreach(path ${sources})
    file(RELATIVE_PATH name ${root} ${path})
    string(MD5 key ${path})
    set(owners ${owners_${key}})
    list(REMOVE_DUPLICATES owners)
    list(LENGTH owners count)
    list(JOIN owners ", " owners)
    set(elsewhere FALSE)
    foreach(regex ${arg_NOT_BUILT_HERE})
      if(name MATCHES "${regex}")
        set(elsewhere TRUE)
      endif()
    endforeach()
    if(elsewhere AND count GREATER 0)
      list(APPEND problems "  ${name}: belongs to another platform but is built into ${owners}")
    elseif(NOT elsewhere AND count EQUAL 0)
      list(APPEND problems "  ${name}: built into no target")
    elseif(count GREATER 1)
      list(APPEND problems "  ${name}: built into more than one target: ${owners}")
    endif()
  endforeach()

  if(problems)
    list(JOIN problems "\n" text)
    message(FATAL_ERROR "Sources not built exactly once:\n${text}\n"
      "Add each file to one target (the globs and filters of CMakeLists.txt and "
      "cmake/windows.cmake), or, if it belongs to another platform, to the "
      "NOT_BUILT_HERE patterns of qiv_check_sources in CMakeLists.txt.")
  endif()
endfunction()
