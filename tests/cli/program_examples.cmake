# Converts copies of the example orders with the built orvane-convert and the table beside it,
# and compares every converted copy and the printed lines byte for byte with those the Linux
# build gives (tests/cli/expected). Then shows that a source or an output held open by another
# process is refused and left as it was.
#
# cmake -DEMULATOR=... -DPROGRAM=... -DHOLD_PROGRAM=... -DHELD_PROGRAM=... -DEXAMPLES=...
#       -DEXPECTED=... -DWORK_DIR=... -P program_examples.cmake
# HOLD_PROGRAM FILE HELD_PROGRAM ARGUMENT... runs orvane-convert while holding FILE open.

set(sources harbor-dental.sif lakeside-conference.Sif northgate-level3.SIF)
set(outputs "HARBOR-DENTAL(Converted).SIF" "LAKESIDE-CONFERENCE(Converted).SIF"
            "NORTHGATE-LEVEL3(Converted).SIF")

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
foreach(source IN LISTS sources)
    file(COPY ${EXAMPLES}/${source} DESTINATION ${WORK_DIR})
endforeach()

function(expect_same_bytes actual expected)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${actual} ${expected}
                    RESULT_VARIABLE different)
    if(different)
        message(FATAL_ERROR "${actual} differs from ${expected}")
    endif()
endfunction()

function(expect_refused what status err)
    if(NOT status EQUAL 1 OR NOT err MATCHES "the file is in use")
        message(FATAL_ERROR "a held ${what} was not refused (status ${status}):\n${err}")
    endif()
endfunction()

# Relative names, so that the printed lines do not depend on where the test runs.
execute_process(COMMAND ${EMULATOR} ${PROGRAM} --verbose ${sources}
                WORKING_DIRECTORY ${WORK_DIR}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "orvane-convert failed (status ${status}):\n${out}\n${err}")
endif()
file(WRITE ${WORK_DIR}/printed.txt "${out}")
expect_same_bytes(${WORK_DIR}/printed.txt ${EXPECTED}/verbose-output.txt)
foreach(output IN LISTS outputs)
    expect_same_bytes(${WORK_DIR}/${output} ${EXPECTED}/${output})
endforeach()

# A name beyond ASCII reaches the program and its output intact (on Windows through the wide
# command line; the test runs with a UTF-8 locale, from which Wine builds that).
file(COPY_FILE ${EXAMPLES}/harbor-dental.sif "${WORK_DIR}/Bürostuhl.sif")
execute_process(COMMAND ${EMULATOR} ${PROGRAM} "Bürostuhl.sif"
                WORKING_DIRECTORY ${WORK_DIR}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT out MATCHES "^Bürostuhl.sif -> BüROSTUHL\\(Converted\\).SIF: ")
    message(FATAL_ERROR "a non-ASCII name failed (status ${status}):\n${out}\n${err}")
endif()
expect_same_bytes("${WORK_DIR}/BüROSTUHL(Converted).SIF"
                  "${EXPECTED}/HARBOR-DENTAL(Converted).SIF")

# An earlier output that another process holds open stays as it is.
set(held "${WORK_DIR}/HARBOR-DENTAL(Converted).SIF")
file(WRITE ${held} "earlier\r\n")
file(COPY_FILE ${held} ${WORK_DIR}/earlier.txt)
execute_process(COMMAND ${EMULATOR} ${HOLD_PROGRAM} "HARBOR-DENTAL(Converted).SIF"
                        ${HELD_PROGRAM} harbor-dental.sif
                WORKING_DIRECTORY ${WORK_DIR} RESULT_VARIABLE status ERROR_VARIABLE err)
expect_refused(output "${status}" "${err}")
expect_same_bytes(${held} ${WORK_DIR}/earlier.txt)

# So does a source.
execute_process(COMMAND ${EMULATOR} ${HOLD_PROGRAM} harbor-dental.sif
                        ${HELD_PROGRAM} harbor-dental.sif
                WORKING_DIRECTORY ${WORK_DIR} RESULT_VARIABLE status ERROR_VARIABLE err)
expect_refused(source "${status}" "${err}")
expect_same_bytes(${WORK_DIR}/harbor-dental.sif ${EXAMPLES}/harbor-dental.sif)

file(REMOVE_RECURSE ${WORK_DIR})
