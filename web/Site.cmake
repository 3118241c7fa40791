# The web build's program and site (included by app/CMakeLists.txt under emscripten).
#
# build/web/site/ is the whole site, to be copied to any web host as it is: the page (index.html,
# page.js, the manifest, the service worker, the icons), the program (corneroffice.js and .wasm)
# and its files (corneroffice.data: the assets, their JSON packed, and the two fonts, preloaded
# into the program's file system before it starts).
set(co_site ${CMAKE_BINARY_DIR}/site)
set(co_fonts ${CMAKE_BINARY_DIR}/web-fonts)
# Debian's Python, which has fontTools (python3-fonttools).
find_program(CO_SYSTEM_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
set(co_emoji_font /usr/share/fonts/truetype/noto/NotoColorEmoji.ttf)
set(co_text_font /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
foreach(font ${co_emoji_font} ${co_text_font})
  if(NOT EXISTS ${font})
    message(FATAL_ERROR "${font} is missing (scripts/install-deps.sh installs it)")
  endif()
endforeach()

# The emoji the game can show, cut from the whole font whenever a text of the game changes.
file(GLOB_RECURSE co_shown_texts CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/assets/*.json ${PROJECT_SOURCE_DIR}/engine/*.cpp ${PROJECT_SOURCE_DIR}/engine/*.h
     ${PROJECT_SOURCE_DIR}/lanternview/*.cpp ${PROJECT_SOURCE_DIR}/lanternview/*.h
     ${PROJECT_SOURCE_DIR}/game/*.cpp ${PROJECT_SOURCE_DIR}/game/*.h
     ${PROJECT_SOURCE_DIR}/app/*.cpp ${PROJECT_SOURCE_DIR}/app/*.h)
add_custom_command(
  OUTPUT ${co_fonts}/NotoColorEmoji-Game.ttf ${co_fonts}/DejaVuSans-Bold.ttf
  COMMAND ${CO_SYSTEM_PYTHON} ${PROJECT_SOURCE_DIR}/tools/webfonts/emoji_subset.py --root ${PROJECT_SOURCE_DIR}
          --font ${co_emoji_font} --out ${co_fonts}/NotoColorEmoji-Game.ttf --list ${co_fonts}/emoji-code-points.txt
  COMMAND ${CMAKE_COMMAND} -E copy ${co_text_font} ${co_fonts}/DejaVuSans-Bold.ttf
  DEPENDS ${PROJECT_SOURCE_DIR}/tools/webfonts/emoji_subset.py ${co_shown_texts}
  COMMENT "Fonts of the web build (the game's emoji)"
  VERBATIM)
add_custom_target(corneroffice_web_fonts DEPENDS ${co_fonts}/NotoColorEmoji-Game.ttf ${co_fonts}/DejaVuSans-Bold.ttf)
add_dependencies(corneroffice corneroffice_web_fonts)

# ninja reads a '$' as its own: the list of library functions goes in a response file.
file(WRITE ${CMAKE_BINARY_DIR}/web-link.rsp
     "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=[\"$autoResumeAudioContext\",\"$dynCall\"]\n")
# The assets as the package holds them: the JSON without its indentation (web/pack_assets.py).
file(GLOB_RECURSE co_asset_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
set(co_packed_assets ${CMAKE_BINARY_DIR}/web-assets)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/web-assets.stamp
  COMMAND ${CO_SYSTEM_PYTHON} ${PROJECT_SOURCE_DIR}/web/pack_assets.py --assets ${PROJECT_SOURCE_DIR}/assets --out ${co_packed_assets}
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/web-assets.stamp
  DEPENDS ${PROJECT_SOURCE_DIR}/web/pack_assets.py ${co_asset_files}
  COMMENT "The web build's assets"
  VERBATIM)
add_custom_target(corneroffice_web_assets DEPENDS ${CMAKE_BINARY_DIR}/web-assets.stamp)
add_dependencies(corneroffice corneroffice_web_assets)
set_target_properties(corneroffice PROPERTIES
  SUFFIX ".js"
  RUNTIME_OUTPUT_DIRECTORY ${co_site}
  # The preloaded files are packed at link time: a changed asset or font links again.
  LINK_DEPENDS "${CMAKE_BINARY_DIR}/web-assets.stamp;${co_fonts}/NotoColorEmoji-Game.ttf;${CMAKE_BINARY_DIR}/web-link.rsp")
target_link_options(corneroffice PRIVATE
  "SHELL:@${CMAKE_BINARY_DIR}/web-link.rsp"
  -sENVIRONMENT=web
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
  -sFORCE_FILESYSTEM=1 -lidbfs.js
  "SHELL:-sEXPORTED_FUNCTIONS=_main,_co_report"
  "SHELL:-sEXPORTED_RUNTIME_METHODS=FS,ENV,ccall,addRunDependency,removeRunDependency"
  "SHELL:--preload-file ${co_packed_assets}@/assets"
  "SHELL:--preload-file ${co_fonts}/DejaVuSans-Bold.ttf@/fonts/DejaVuSans-Bold.ttf"
  "SHELL:--preload-file ${co_fonts}/NotoColorEmoji-Game.ttf@/fonts/NotoColorEmoji-Game.ttf")

# The page beside the program; the service worker's list of files and version are written from
# what was built, so a new build reaches players on their next visit.
file(GLOB co_page_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/web/page/*)
add_custom_command(
  OUTPUT ${co_site}/sw.js
  COMMAND ${CO_SYSTEM_PYTHON} ${PROJECT_SOURCE_DIR}/web/make_site.py --page ${PROJECT_SOURCE_DIR}/web/page --site ${co_site}
  DEPENDS corneroffice ${co_page_files} ${PROJECT_SOURCE_DIR}/web/make_site.py
  COMMENT "The web site: build/web/site"
  VERBATIM)
add_custom_target(corneroffice_site ALL DEPENDS ${co_site}/sw.js)
