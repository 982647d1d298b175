# Checks that no layer includes a layer above it. Run as:
#     cmake -DSRC=<src folder> -P layering.cmake
# Each row: a folder under src/, then the folders it may not include (by the
# include's path, which is rooted at src/).
set(rules
    "core      formats results print gui cli"
    "formats   results print gui cli"
    "results   formats print gui cli"
    "print     results gui cli"
    "cli       gui results"
    "gui       cli"
)
# And one header that only its own folder may include.
set(private_header "gui/mainwindow/mainwindow.h")
set(private_folder "gui/mainwindow")

set(offences "")
foreach(rule IN LISTS rules)
    string(REGEX REPLACE " +" ";" rule "${rule}")
    list(POP_FRONT rule folder)
    file(GLOB_RECURSE sources "${SRC}/${folder}/*.h" "${SRC}/${folder}/*.cpp")
    foreach(source IN LISTS sources)
        file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" included "${line}")
            foreach(forbidden IN LISTS rule)
                if(included MATCHES "^${forbidden}/")
                    file(RELATIVE_PATH shown "${SRC}" "${source}")
                    list(APPEND offences "${shown} (${folder}) includes ${included} (${forbidden})")
                endif()
            endforeach()
        endforeach()
    endforeach()
endforeach()

file(GLOB_RECURSE sources "${SRC}/*.h" "${SRC}/*.cpp")
foreach(source IN LISTS sources)
    file(RELATIVE_PATH shown "${SRC}" "${source}")
    if(shown MATCHES "^${private_folder}/")
        continue()
    endif()
    file(STRINGS "${source}" hits REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](.*/)?mainwindow\\.h[>\"]")
    if(hits)
        list(APPEND offences "${shown} includes ${private_header}, which is ${private_folder}'s own")
    endif()
endforeach()

if(offences)
    list(JOIN offences "\n  " listed)
    message(FATAL_ERROR "Includes against the layers:\n  ${listed}")
endif()
message(STATUS "layering: every include keeps to its layer")
