# One test program per test folder, built from every *Test.cpp in it, so a new test file needs no
# edit of a list. Other files (shared rigs, fuzzers, data) are left alone.
#
#   vexa_test_folder(<target> LINK <libraries...> [DEFINITIONS <defs...>]
#                    [DEPENDS <targets...>] [PROPERTIES <ctest properties...>])
# Under the sanitizers the GL driver stays loaded until a test program ends: Mesa unloads it at
# shutdown while memory only its own globals point to is still allocated, which LeakSanitizer then
# reports with no stack and no module to tell it from ours. Kept loaded, that memory is reachable;
# tests/lsan.supp names the driver's modules for anything it still leaks. The sanitizer runtime
# comes first, as it must.
if(VEXA_SANITIZE)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libasan.so
                  OUTPUT_VARIABLE vexa_asan_runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
  find_file(VEXA_EGL_DRIVER libEGL_mesa.so.0 PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}
            /lib/${CMAKE_LIBRARY_ARCHITECTURE} NO_DEFAULT_PATH)
  find_file(VEXA_GL_DRIVER swrast_dri.so PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/dri
            NO_DEFAULT_PATH)
  set(vexa_preload ${vexa_asan_runtime})
  foreach(lib IN ITEMS ${VEXA_EGL_DRIVER} ${VEXA_GL_DRIVER})
    if(lib)
      string(APPEND vexa_preload ":${lib}")
    endif()
  endforeach()
  set(VEXA_SANITIZER_TEST_PROPERTIES ENVIRONMENT_MODIFICATION "LD_PRELOAD=set:${vexa_preload}")
endif()

function(vexa_test_folder target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINK;DEFINITIONS;DEPENDS;PROPERTIES")
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*Test.cpp)
  if(NOT sources)
    message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR} holds no *Test.cpp for ${target}")
  endif()
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${arg_LINK} GTest::gtest_main)
  if(arg_DEFINITIONS)
    target_compile_definitions(${target} PRIVATE ${arg_DEFINITIONS})
  endif()
  if(arg_DEPENDS)
    add_dependencies(${target} ${arg_DEPENDS})
  endif()
  vexa_target_defaults(${target})
  if(arg_PROPERTIES OR VEXA_SANITIZER_TEST_PROPERTIES)
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60
                         PROPERTIES ${arg_PROPERTIES} ${VEXA_SANITIZER_TEST_PROPERTIES})
  else()
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
