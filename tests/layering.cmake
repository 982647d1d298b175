# Fails when a file under src/questions/ or src/testfile/ includes the main
# window's header: those parts are used by the main window, never the other
# way round. Run as: cmake -DSRC=<src folder> -P layering.cmake
file(GLOB_RECURSE sources "${SRC}/questions/*" "${SRC}/testfile/*")
set(offenders "")
foreach(source IN LISTS sources)
    file(STRINGS "${source}" hits REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](.*/)?mainwindow\\.h[>\"]")
    if(hits)
        list(APPEND offenders "${source}")
    endif()
endforeach()
if(offenders)
    list(JOIN offenders "\n  " listed)
    message(FATAL_ERROR "These files include the main window's header:\n  ${listed}")
endif()
