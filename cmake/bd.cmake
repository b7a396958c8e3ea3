# Helpers shared by every folder of the build.
#
# Engine and game libraries are shared libraries: components register their fields and methods from a
# static object in their own source file, and a shared library always runs those initialisers, where a
# static archive would drop object files that nothing references (in a unity build a batch's object
# file holds the initialisers of all its sources). The web build has no shared libraries:
# there they are static archives that the game links whole (cmake/web.cmake).
#
# Include roots follow the layers: an engine library under platform/ publishes only its own folder, as
# a link <build>/include/<library>/<folder>, and sees the folders of the libraries it links (DEPS) the
# same way. A header of a module it does not link, or of the game, is not found and the build fails.
# The game (outside platform/) publishes its own folder as the root of its headers.
function(bd_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  if(EMSCRIPTEN)
    add_library(${name} STATIC ${ARG_SOURCES})
  else()
    add_library(${name} SHARED ${ARG_SOURCES})
  endif()
  file(RELATIVE_PATH module ${BD_PLATFORM_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  if(module MATCHES "^\\.\\.")
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  else()
    set(root ${CMAKE_BINARY_DIR}/include/${name})
    get_filename_component(parent ${root}/${module} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${module} SYMBOLIC)
    target_include_directories(${name} PUBLIC ${root})
  endif()
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)
  bd_unity_build(${name})
  set_property(GLOBAL APPEND PROPERTY BD_LIBRARIES ${name})
endfunction()

# Compiles the target's sources in batches of BD_UNITY_BATCH_SIZE when BD_UNITY_BUILD is on.
function(bd_unity_build name)
  if(BD_UNITY_BUILD)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${BD_UNITY_BATCH_SIZE})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      # gcc takes the sources a batch includes for headers, and warns of every file-local type that a
      # class or coroutine frame of another such "header" holds: in a source file that is no fault.
      target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
    endif()
  endif()
endfunction()

# A GoogleTest executable registered with CTest.
function(bd_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock Threads::Threads)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS unit)
endfunction()

# A Google Benchmark executable (built, not run by CTest).
function(bd_add_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  if(BD_BENCHMARKS)
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  endif()
endfunction()

# A generated pack: runs `generator <out dir>` into ${CMAKE_BINARY_DIR}/generated/<folder>, again only
# when the generator changes, as target <target> (in ALL). Sets <var> (cache) to the folder.
function(bd_generated_pack target generator folder var what)
  set(dir ${CMAKE_BINARY_DIR}/generated/${folder})
  set(${var} ${dir} CACHE INTERNAL "Folder of the generated ${folder} pack")
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${generator} ${dir}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${generator}
    COMMENT "${what} into ${dir}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${stamp})
endfunction()

# Adds every folder below the current one that has a CMakeLists.txt, in name order.
function(bd_add_subfolders)
  file(GLOB dirs LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT dirs)
  foreach(dir ${dirs})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()

# Scenario scripts of the current folder as CTest cases "scenario.<group>.<name>": each NAME.scenario
# runs in the real executable with a fresh data folder and is compared with NAME.expected (see
# tools/scenario_check). A script whose first line is "# options: ..." passes those options to the
# game, "{dir}" standing for the script's folder; a line "# restart" relaunches the game on the same data
# folder.
function(bd_add_scenarios group)
  if(NOT TARGET bridal-duel OR NOT TARGET scenario_check)
    return()
  endif()
  file(GLOB scripts CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.scenario)
  foreach(script ${scripts})
    get_filename_component(name ${script} NAME_WE)
    string(REPLACE ".scenario" ".expected" expected ${script})
    file(STRINGS ${script} first_line LIMIT_COUNT 1)
    set(options "")
    if(first_line MATCHES "^# options: (.*)$")
      string(REPLACE "{dir}" ${CMAKE_CURRENT_SOURCE_DIR} options "${CMAKE_MATCH_1}")
      separate_arguments(options UNIX_COMMAND "${options}")
    endif()
    add_test(NAME scenario.${group}.${name}
             COMMAND scenario_check $<TARGET_FILE:bridal-duel> ${script} ${expected} ${options})
    set_tests_properties(scenario.${group}.${name} PROPERTIES LABELS scenario)
  endforeach()
endfunction()
