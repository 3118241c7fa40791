# The web build's libraries and flags (included by the top-level CMakeLists.txt under emscripten).
#
# SDL2, SDL2_mixer, Bullet, SQLite, FreeType, libpng and zlib come from the prefix that
# scripts/build-web-deps.sh builds from Debian's source packages (once, cached outside the
# checkout); the header-only libraries from the system's include folders. The targets made here
# have the names the desktop build finds, so the modules' lists stay the same.

if(NOT CO_WEB_DEPS)
  # The script prints the prefix on its last line; it builds it first when it is not there yet.
  execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/build-web-deps.sh
                  OUTPUT_VARIABLE co_web_deps_out RESULT_VARIABLE co_web_deps_rc OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT co_web_deps_rc EQUAL 0)
    message(FATAL_ERROR "scripts/build-web-deps.sh failed")
  endif()
  string(REGEX REPLACE ".*\n" "" co_web_deps_out "${co_web_deps_out}")
  set(CO_WEB_DEPS "${co_web_deps_out}")
endif()
message(STATUS "Web libraries: ${CO_WEB_DEPS}")
list(APPEND CMAKE_PREFIX_PATH ${CO_WEB_DEPS})
list(APPEND CMAKE_FIND_ROOT_PATH ${CO_WEB_DEPS})

# One thread, exceptions on (the JSON reader and the command line throw), the coroutine TS of the
# standard library emscripten ships (libc++ 13 has no <coroutine>; engine/core/Coroutine.h).
add_compile_options(-fexceptions -fcoroutines-ts -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)

# Header-only libraries: each of Debian's folders is linked into one folder of the build, so that
# the host's own C headers beside them never come first.
set(co_web_headers ${CMAKE_BINARY_DIR}/web-headers)
file(MAKE_DIRECTORY ${co_web_headers})
foreach(dir glm nlohmann fmt CLI)
  if(NOT EXISTS /usr/include/${dir})
    message(FATAL_ERROR "/usr/include/${dir} is missing (scripts/install-deps.sh installs it)")
  endif()
  file(CREATE_LINK /usr/include/${dir} ${co_web_headers}/${dir} SYMBOLIC)
endforeach()
function(co_web_interface name)
  cmake_parse_arguments(W "" "" "INCLUDE;LIBS;DEFINES" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  if(W_INCLUDE)
    target_include_directories(${name} SYSTEM INTERFACE ${W_INCLUDE})
  endif()
  if(W_LIBS)
    target_link_libraries(${name} INTERFACE ${W_LIBS})
  endif()
  if(W_DEFINES)
    target_compile_definitions(${name} INTERFACE ${W_DEFINES})
  endif()
endfunction()
co_web_interface(fmt::fmt INCLUDE ${co_web_headers} DEFINES FMT_HEADER_ONLY)
co_web_interface(glm::glm INCLUDE ${co_web_headers})
co_web_interface(nlohmann_json::nlohmann_json INCLUDE ${co_web_headers})
co_web_interface(CLI11::CLI11 INCLUDE ${co_web_headers})

set(co_lib ${CO_WEB_DEPS}/lib)
co_web_interface(SDL2::SDL2 INCLUDE ${CO_WEB_DEPS}/include ${CO_WEB_DEPS}/include/SDL2 LIBS ${co_lib}/libSDL2.a)
co_web_interface(co_web_sdl2_mixer INCLUDE ${CO_WEB_DEPS}/include LIBS ${co_lib}/libSDL2_mixer.a SDL2::SDL2)
co_web_interface(SQLite::SQLite3 INCLUDE ${CO_WEB_DEPS}/include LIBS ${co_lib}/libsqlite3.a)
co_web_interface(PkgConfig::BULLET INCLUDE ${CO_WEB_DEPS}/include/bullet
                 LIBS ${co_lib}/libBulletDynamics.a ${co_lib}/libBulletCollision.a ${co_lib}/libLinearMath.a)
# The renderer's: FreeType with its PNG (colour emoji) and zlib.
co_web_interface(PkgConfig::CO_RENDER_LIBS INCLUDE ${CO_WEB_DEPS}/include/freetype2 ${CO_WEB_DEPS}/include
                 LIBS ${co_lib}/libfreetype.a ${co_lib}/libpng16.a ${co_lib}/libz.a)
# SDL's own headers say #include "SDL_config.h"; the engine includes <SDL2/SDL.h>.
set(SDL2_MIXER_INCLUDE_DIRS ${CO_WEB_DEPS}/include/SDL2)
