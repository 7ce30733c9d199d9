# Installs the build into a scratch prefix and checks that the program, its
# desktop entry and its icons arrive where a desktop looks for them.
# Variables: BUILD_DIR, PREFIX.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
set(icons)
foreach(size 16 32 48 64 128 256)
  list(APPEND icons share/icons/hicolor/${size}x${size}/apps/velmora.png)
endforeach()
foreach(installed
    bin/velmora
    share/applications/velmora.desktop
    share/mime/packages/velmora.xml
    share/icons/hicolor/scalable/apps/velmora.svg
    ${icons})
  if(NOT EXISTS "${PREFIX}/${installed}")
    message(FATAL_ERROR "not installed: ${installed}")
  endif()
endforeach()
