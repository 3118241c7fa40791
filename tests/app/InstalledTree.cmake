# Installs the build into a fresh prefix and runs the installed program there: it must find its
# assets under the prefix with no assets folder beside it.
# cmake -DBUILD=<build dir> -DPREFIX=<empty dir> -DSTATE=<state dir> -P InstalledTree.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} RESULT_VARIABLE code OUTPUT_QUIET)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${code}")
endif()
foreach(f bin/corneroffice share/corneroffice/assets/Scenes/Launch.json share/applications/corneroffice.desktop
          share/icons/hicolor/256x256/apps/corneroffice.png)
  if(NOT EXISTS ${PREFIX}/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 XDG_STATE_HOME=${STATE}
                        ${PREFIX}/bin/corneroffice --headless --frames 10 --prefs ${PREFIX}/p.db
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0 OR NOT out MATCHES "\"frames\":10")
  message(FATAL_ERROR "the installed program did not run: ${code}\n${out}\n${err}")
endif()
message(STATUS "installed tree runs: ${out}")
