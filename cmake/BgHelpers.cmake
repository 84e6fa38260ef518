# bg_library(NAME DEPS <targets...> [PRIVATE_DEPS <targets...>] [INCLUDES <dirs...>]
#            [PRIVATE_INCLUDES <dirs...>])
# One static library per src/ folder, from every .cpp under it (recursively).
# PRIVATE_DEPS and PRIVATE_INCLUDES are the folder's own: they are linked, but
# their headers are not visible to the folders above, so an SDL or JNI include
# outside the folder that owns it does not compile.
# A folder without sources yet becomes an interface library so dependants still configure.
function(bg_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS;INCLUDES;PRIVATE_INCLUDES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    target_include_directories(${name} PUBLIC ${ARG_INCLUDES})
    target_link_libraries(${name} PRIVATE ${ARG_PRIVATE_DEPS})
    target_include_directories(${name} PRIVATE ${ARG_PRIVATE_INCLUDES})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    target_include_directories(${name} INTERFACE ${ARG_INCLUDES})
  endif()
endfunction()

# bg_test(NAME SOURCES <files...> DEPS <targets...> [LABELS <labels...>])
# One GoogleTest program, run by ctest headless (dummy SDL video and audio drivers).
# Label "threaded" marks programs that also run under ThreadSanitizer.
function(bg_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main Threads::Threads)
  if(BG_TEST_PCH)
    target_precompile_headers(${name} REUSE_FROM bg_test_pch)
    # g++ 12 takes std::string's own copies, inlined from a precompiled header, for
    # out-of-bounds reads and writes at -O2 (no longer seeing they are the library's);
    # the same sources compile clean without one.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${name} PRIVATE -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
    endif()
  endif()
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;BG_TEST_OUT=${CMAKE_BINARY_DIR}/test-output"
    TIMEOUT 600)
  if(ARG_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
  endif()
  # The ThreadSanitizer build compiles only what it runs.
  if("threaded" IN_LIST ARG_LABELS)
    add_dependencies(bg_threaded_tests ${name})
  endif()
endfunction()

add_custom_target(bg_threaded_tests)

# GoogleTest's header is parsed once per tree, not once per test source: every test
# program reuses this program's precompiled header. It is an executable so that its
# flags (position-independent executable code) match the test programs' exactly.
option(BG_TEST_PCH "Test programs share one precompiled GoogleTest header" ON)
if(BG_TEST_PCH)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/bg_test_pch.cpp CONTENT "// the precompiled header's own program\n")
  add_executable(bg_test_pch EXCLUDE_FROM_ALL ${CMAKE_BINARY_DIR}/bg_test_pch.cpp)
  target_link_libraries(bg_test_pch PRIVATE GTest::gtest GTest::gtest_main Threads::Threads)
  target_precompile_headers(bg_test_pch PRIVATE <gtest/gtest.h>)
endif()

# BG_SHARED_ASSETS: a build folder whose drawn asset tree and sample CDN this one
# reads through links (<build>/assets, <build>/cdn) instead of drawing its own;
# the suite's sanitizer and fuzz trees read build/'s. Build bg_assets and
# bg_cdn_sample there first.
set(BG_SHARED_ASSETS "" CACHE PATH "Build folder whose asset tree and sample CDN this one links to")

# bg_link_shared_tree(NAME): <build>/NAME becomes a link to BG_SHARED_ASSETS/NAME.
function(bg_link_shared_tree name)
  set(from ${BG_SHARED_ASSETS}/${name})
  set(to ${CMAKE_BINARY_DIR}/${name})
  if(NOT IS_DIRECTORY ${from})
    message(FATAL_ERROR "${from} is not built: build bg_assets and bg_cdn_sample in ${BG_SHARED_ASSETS} first")
  endif()
  if(IS_DIRECTORY ${to} AND NOT IS_SYMLINK ${to})
    file(REMOVE_RECURSE ${to})  # a tree this folder drew before
  endif()
  file(CREATE_LINK ${from} ${to} SYMBOLIC)
endfunction()
