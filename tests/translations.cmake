# The translations are complete: run as a CTest test (tests/CMakeLists.txt),
# it fails when a text the sources pass to tr() is missing from a .ts file
# (a developer added or changed a text and did not run update_translations),
# when a .ts file holds a text the sources no longer have, and when an entry
# is not translated (lrelease counts it unfinished). The .ts files are
# copied and updated apart, so the check changes nothing in the sources.
#
# -DSRC=<src folder> -DTS_DIR=<translations folder> -DWORK=<scratch folder>
# -DLUPDATE=<lupdate> -DLRELEASE=<lrelease>
cmake_minimum_required(VERSION 3.21)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(GLOB ts_files "${TS_DIR}/quizmo_*.ts")
if(NOT ts_files)
    message(FATAL_ERROR "No translations (quizmo_*.ts) in ${TS_DIR}.")
endif()

set(failures "")
foreach(ts ${ts_files})
    get_filename_component(name "${ts}" NAME)
    get_filename_component(base "${ts}" NAME_WE)
    file(COPY "${ts}" DESTINATION "${WORK}")
    # English holds only the plural forms of its counts, as in update_translations.
    set(options -no-obsolete -locations none)
    if(base STREQUAL "quizmo_en")
        list(APPEND options -pluralonly)
    endif()
    execute_process(COMMAND "${LUPDATE}" -recursive "${SRC}" ${options} -ts "${WORK}/${name}"
                    OUTPUT_VARIABLE updated ERROR_VARIABLE updated RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "lupdate failed on ${name}:\n${updated}")
    endif()
    if(NOT updated MATCHES "Found ([0-9]+) source text\\(s\\) \\(([0-9]+) new and ([0-9]+) already existing\\)")
        message(FATAL_ERROR "lupdate's report on ${name} was not understood:\n${updated}")
    endif()
    set(new ${CMAKE_MATCH_2})
    if(base STREQUAL "quizmo_en")
        # lupdate counts every text new there before it strips those without
        # plural forms: the file as updated must be the file as committed.
        set(new 0)
        file(READ "${ts}" before)
        file(READ "${WORK}/${name}" after)
        if(NOT before STREQUAL after)
            string(APPEND failures "${name}: its plural forms differ from the sources'.\n")
        endif()
    endif()
    if(new GREATER 0)
        string(APPEND failures "${name}: ${new} text(s) of the sources are missing from it.\n")
    endif()
    if(updated MATCHES "Removed ([0-9]+) obsolete entr")
        string(APPEND failures
               "${name}: ${CMAKE_MATCH_1} text(s) in it are no longer in the sources.\n")
    endif()
    execute_process(COMMAND "${LRELEASE}" "${WORK}/${name}" -qm "${WORK}/${base}.qm"
                    OUTPUT_VARIABLE released ERROR_VARIABLE released RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "lrelease failed on ${name}:\n${released}")
    endif()
    if(NOT released MATCHES "Generated ([0-9]+) translation\\(s\\) \\(([0-9]+) finished and ([0-9]+) unfinished\\)")
        message(FATAL_ERROR "lrelease's report on ${name} was not understood:\n${released}")
    endif()
    set(finished ${CMAKE_MATCH_2})
    set(unfinished ${CMAKE_MATCH_3})
    if(unfinished GREATER 0)
        string(APPEND failures "${name}: ${unfinished} entr(y/ies) not translated.\n")
    endif()
    if(released MATCHES "Ignored ([0-9]+) untranslated source text")
        string(APPEND failures "${name}: ${CMAKE_MATCH_1} text(s) not translated.\n")
    endif()
    # Each text still to be translated, by name, as the updated copy has it.
    file(READ "${WORK}/${name}" updated_ts)
    string(REGEX MATCHALL "<source>[^<]*</source>[ \n]*<translation type=\"unfinished\""
           untranslated "${updated_ts}")
    foreach(entry ${untranslated})
        string(REGEX REPLACE "<source>([^<]*)</source>.*" "\\1" text "${entry}")
        string(APPEND failures "    not translated: \"${text}\"\n")
    endforeach()
    message(STATUS "${name}: ${finished} translated, ${new} missing, ${unfinished} unfinished")
endforeach()

if(failures)
    message(FATAL_ERROR "The translations are not complete:\n${failures}"
                        "Build the target update_translations, translate what it marks "
                        "unfinished (Qt Linguist), and commit the .ts files.")
endif()
