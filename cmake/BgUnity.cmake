# Batched compiles: the sources listed in cmake/unity-sources.txt are compiled
# up to BG_UNITY_BATCH at a time as one translation unit, which parses the
# shared headers (GoogleTest, CLI11, the standard library) once per batch
# instead of once per file. A source not in the list compiles on its own, so a
# new file never clashes with its neighbours' file-local names; add it to the
# list once its target builds with it batched.
option(BG_UNITY "Compile the sources listed in cmake/unity-sources.txt in batches" ON)
set(BG_UNITY_BATCH 8 CACHE STRING "Sources per batch")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/cmake/unity-sources.txt)

# bg_unity_all(): batches the listed sources of every target under the source tree.
function(bg_unity_all)
  if(NOT BG_UNITY)
    return()
  endif()
  file(STRINGS ${CMAKE_SOURCE_DIR}/cmake/unity-sources.txt listed REGEX "^[^#]")
  bg_unity_directory(${CMAKE_SOURCE_DIR} "${listed}")
endfunction()

function(bg_unity_directory dir listed)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    set(n 0)
    foreach(src IN LISTS sources)
      cmake_path(ABSOLUTE_PATH src BASE_DIRECTORY ${dir} NORMALIZE OUTPUT_VARIABLE abs)
      file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${abs})
      if(rel IN_LIST listed)
        math(EXPR batch "${n} / ${BG_UNITY_BATCH}")
        set_source_files_properties(${abs} DIRECTORY ${dir} PROPERTIES UNITY_GROUP ${target}_${batch})
        math(EXPR n "${n} + 1")
      endif()
    endforeach()
    if(n GREATER 1)
      set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
      # GCC takes the batched .cpp files for headers and warns of every test
      # fixture in an anonymous namespace.
      if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
      endif()
    endif()
  endforeach()
  get_property(children DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(child IN LISTS children)
    bg_unity_directory(${child} "${listed}")
  endforeach()
endfunction()
