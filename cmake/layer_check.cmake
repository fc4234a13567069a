# The direction of includes, as a build fact: configuring fails, naming the
# file and the include, when an include of the project's own files (quoted or
# in angle brackets) goes against the layers written below; and every build
# checks again when a source changed (the target
# qiv_layer_check, which the program's code depends on), so an edit is caught
# at once, without a new configuration.
#
#   include(cmake/layer_check.cmake)
#   qiv_check_layers()              configure time
#   qiv_add_layer_check(target...)  the build's check, before these targets
#
# The same file runs as the build's check: cmake -DQIV_ROOT=... -P layer_check.cmake

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  cmake_minimum_required(VERSION 3.16)
endif()

# The layers, lowest first. A file includes headers of its own folder and of
# the layers below its own, never of one above; a folder includes another one
# of its own layer only along an edge of QIV_SIDEWAYS.
set(QIV_LAYERS
  base
  platform                        # the port
  ui                              # the shared tables, the session, the screen ids
  "users food body history diary" # the features
  app
  tests/unit                      # the unit tests and their fixtures (support/)
  "tests/e2e bench fuzz tools")   # programs of their own; bench and fuzz use the fixtures

# Which feature uses which: "FOLDER -> FOLDER...". No cycle is allowed.
set(QIV_SIDEWAYS
  "body -> users"
  "food -> users"
  "history -> users body diary food"
  "diary -> food users")

# The backends of the port: they include the port and what is below it, and
# only QIV_BACKENDS_FROM and the layers above it include them.
set(QIV_BACKENDS platform/posix platform/recording platform/win32)
set(QIV_BACKENDS_FROM app)

# The include path, relative to the source tree: the root and the test
# programs' own folders. A quoted include is looked for in the including
# file's folder first, then here; one in angle brackets only here.
set(QIV_INCLUDE_ROOTS . tests/unit fuzz)

set(QIV_LAYER_CHECK_FILE ${CMAKE_CURRENT_LIST_FILE})

# out: the folder of QIV_LAYERS or QIV_BACKENDS that holds `path` (relative
# to the root), the longest that matches; empty when none does.
function(qiv_layer_folder path out)
  set(found "")
  string(REPLACE " " ";" folders "${QIV_LAYERS};${QIV_BACKENDS}")
  foreach(folder ${folders})
    string(LENGTH "${folder}" length)
    string(LENGTH "${found}" foundLength)
    if(path MATCHES "^${folder}/" AND length GREATER foundLength)
      set(found ${folder})
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# out: the rank of a folder's layer (0 lowest), -1 when it is in none. A
# backend ranks with the port it stands on for what it includes.
function(qiv_layer_rank folder out)
  if(folder IN_LIST QIV_BACKENDS)
    get_filename_component(folder ${folder} DIRECTORY)
  endif()
  set(rank 0)
  foreach(layer ${QIV_LAYERS})
    string(REPLACE " " ";" folders "${layer}")
    if(folder IN_LIST folders)
      set(${out} ${rank} PARENT_SCOPE)
      return()
    endif()
    math(EXPR rank "${rank} + 1")
  endforeach()
  set(${out} -1 PARENT_SCOPE)
endfunction()

# The sources whose includes are checked: every file of the layers' folders.
function(qiv_layer_sources root out)
  string(REPLACE " " ";" folders "${QIV_LAYERS}")
  set(patterns)
  foreach(folder ${folders})
    foreach(extension h cpp inc def rc)
      list(APPEND patterns ${root}/${folder}/*.${extension})
    endforeach()
  endforeach()
  if(CMAKE_SCRIPT_MODE_FILE)
    file(GLOB_RECURSE sources ${patterns})
  else()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  endif()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# sideways_<from>: the folders `from` may include in its own layer. Fails on a
# cycle among the edges.
macro(qiv_read_sideways)
  set(sidewaysFolders)
  foreach(edge ${QIV_SIDEWAYS})
    string(REGEX MATCH "^([^ ]+) -> (.+)$" matched "${edge}")
    if(NOT matched)
      message(FATAL_ERROR "QIV_SIDEWAYS: \"${edge}\" is not \"FOLDER -> FOLDER...\"")
    endif()
    string(REPLACE " " ";" targets "${CMAKE_MATCH_2}")
    list(APPEND sideways_${CMAKE_MATCH_1} ${targets})
    list(APPEND sidewaysFolders ${CMAKE_MATCH_1})
  endforeach()
  foreach(start ${sidewaysFolders})
    set(reached ${sideways_${start}})
    set(queue ${reached})
    while(queue)
      list(GET queue 0 next)
      list(REMOVE_AT queue 0)
      if(next STREQUAL start)
        message(FATAL_ERROR "QIV_SIDEWAYS: a cycle through ${start}/; features must not use each other both ways")
      endif()
      foreach(further ${sideways_${next}})
        if(NOT further IN_LIST reached)
          list(APPEND reached ${further})
          list(APPEND queue ${further})
        endif()
      endforeach()
    endwhile()
  endforeach()
endmacro()

function(qiv_check_layers)
  set(root ${PROJECT_SOURCE_DIR})
  if(QIV_ROOT)
    set(root ${QIV_ROOT})
  endif()
  qiv_read_sideways()
  qiv_layer_rank(${QIV_BACKENDS_FROM} backendsFrom)
  qiv_layer_sources(${root} sources)

  set(problems)
  set(used)
  foreach(source ${sources})
    file(RELATIVE_PATH name ${root} ${source})
    qiv_layer_folder(${name} from)
    qiv_layer_rank(${from} fromRank)
    get_filename_component(sourceDir ${source} DIRECTORY)
    file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*(\"[^\"]+\"|<[^>]+>)")
    foreach(line ${lines})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]+)[\">].*$" "\\1" included "${line}")
      # As the compiler looks for it: a quoted include in the including file's
      # folder first, an angle-bracket one only on the include path. A file
      # found nowhere is the system's or generated.
      set(dirs ${QIV_INCLUDE_ROOTS})
      if(line MATCHES "include[ \t]*\"")
        set(dirs ${sourceDir} ${QIV_INCLUDE_ROOTS})
        set(spelled "\"${included}\"")
      else()
        set(spelled "<${included}>")
      endif()
      set(path "")
      foreach(dir ${dirs})
        if(NOT IS_ABSOLUTE ${dir})
          set(dir ${root}/${dir})
        endif()
        if(NOT path AND EXISTS ${dir}/${included} AND NOT IS_DIRECTORY ${dir}/${included})
          get_filename_component(path ${dir}/${included} ABSOLUTE)
        endif()
      endforeach()
      if(NOT path)
        continue()
      endif()
      file(RELATIVE_PATH includedName ${root} ${path})
      qiv_layer_folder(${includedName} to)
      qiv_layer_rank("${to}" toRank)
      set(where "${name} includes ${spelled}")
      if(to STREQUAL from)
        continue()
      elseif(NOT to)
        list(APPEND problems "  ${where}: ${includedName} is in no layer")
      elseif(to IN_LIST QIV_BACKENDS AND fromRank LESS backendsFrom)
        list(APPEND problems "  ${where}: only ${QIV_BACKENDS_FROM}/ and the layers above it include the backends")
      elseif(from IN_LIST QIV_BACKENDS AND NOT toRank GREATER fromRank)
        continue()  # a backend on its port
      elseif(toRank GREATER fromRank)
        list(APPEND problems "  ${where}: ${from}/ must not include ${to}/, a layer above it")
      elseif(toRank EQUAL fromRank AND NOT to IN_LIST sideways_${from})
        list(APPEND problems "  ${where}: ${from}/ does not use ${to}/ (QIV_SIDEWAYS)")
      elseif(toRank EQUAL fromRank)
        list(APPEND used "${from} -> ${to}")
      endif()
    endforeach()
  endforeach()

  if(problems)
    list(REMOVE_DUPLICATES problems)
    list(JOIN problems "\n" text)
    set(order)
    foreach(layer ${QIV_LAYERS})
      if(layer MATCHES " ")
        set(layer "(${layer})")
      endif()
      list(APPEND order "${layer}")
    endforeach()
    list(JOIN order " < " order)
    message(FATAL_ERROR "Includes against the direction of the layers:\n${text}\n"
      "The layers, lowest first: ${order}. A folder includes only its own headers "
      "and those of the layers below it, and another folder of its own layer only along "
      "an edge of QIV_SIDEWAYS (cmake/layer_check.cmake). Move the shared part down, or "
      "hand the folder what it needs.")
  endif()
  foreach(edge ${QIV_SIDEWAYS})
    string(REGEX MATCH "^([^ ]+) -> (.+)$" matched "${edge}")
    string(REPLACE " " ";" targets "${CMAKE_MATCH_2}")
    foreach(target ${targets})
      if(NOT "${CMAKE_MATCH_1} -> ${target}" IN_LIST used)
        message(WARNING "QIV_SIDEWAYS allows ${CMAKE_MATCH_1} -> ${target}, which no include uses: remove it")
      endif()
    endforeach()
  endforeach()
endfunction()

# The check again at every build in which a source changed, before `targets`.
function(qiv_add_layer_check)
  qiv_layer_sources(${PROJECT_SOURCE_DIR} sources)
  set(stamp ${CMAKE_BINARY_DIR}/layer_check.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DQIV_ROOT=${PROJECT_SOURCE_DIR} -P ${QIV_LAYER_CHECK_FILE}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${sources} ${QIV_LAYER_CHECK_FILE}
    COMMENT "Checking the direction of includes"
    VERBATIM)
  add_custom_target(qiv_layer_check DEPENDS ${stamp})
  foreach(target ${ARGN})
    add_dependencies(${target} qiv_layer_check)
  endforeach()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  qiv_check_layers()
endif()
