find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(glm REQUIRED)

pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(FRIBIDI REQUIRED IMPORTED_TARGET fribidi)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)

find_package(SDL2 REQUIRED)
find_package(OpenGL REQUIRED)
find_package(OpenAL REQUIRED)
find_package(CURL REQUIRED)

# Recast/Detour ship no CMake config on Debian: imported targets of our own.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
foreach(lib Recast Detour DetourCrowd DetourTileCache)
  find_library(${lib}_LIBRARY ${lib} REQUIRED)
  add_library(Recast::${lib} UNKNOWN IMPORTED)
  set_target_properties(Recast::${lib} PROPERTIES IMPORTED_LOCATION ${${lib}_LIBRARY}
                        INTERFACE_INCLUDE_DIRECTORIES ${RECAST_INCLUDE_DIR})
endforeach()

if(VEXA_BUILD_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()
if(VEXA_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
