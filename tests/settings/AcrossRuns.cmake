cmake_minimum_required(VERSION 3.25)
# Runs tevik-headless three times over one data folder, on a Turkish system, and compares what
# the runs print, one after the other, with across_runs.expected.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)
set(output "")
foreach(run run1 run2 run3)
    set(extra "")
    if(run STREQUAL "run3")
        set(extra --lang tr)
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LANGUAGE=tr_TR.UTF-8
                        ${RUNNER} --data-dir ${WORK}/data/ --assets ${SOURCE}/assets ${extra}
                        ${CMAKE_CURRENT_LIST_DIR}/${run}.script
                    OUTPUT_VARIABLE printed ERROR_VARIABLE errors RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${run}: tevik-headless failed (${status}):\n${errors}")
    endif()
    string(APPEND output "${printed}")
endforeach()
file(WRITE ${WORK}/actual.jsonl "${output}")
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files --ignore-eol
                    ${CMAKE_CURRENT_LIST_DIR}/across_runs.expected ${WORK}/actual.jsonl
                RESULT_VARIABLE different)
if(different)
    message(FATAL_ERROR "output differs from across_runs.expected; it was:\n${output}")
endif()
