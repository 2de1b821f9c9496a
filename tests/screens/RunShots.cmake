cmake_minimum_required(VERSION 3.25)
# Takes the gallery play's pictures in one language in a fresh folder and compares them with
# the references.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data ${WORK}/shots)
execute_process(COMMAND ${GAME} --script ${SCRIPT} --shots ${WORK}/shots --lang ${LANG}
                        --data-dir ${WORK}/data/ --assets ${SOURCE}/assets
                OUTPUT_QUIET ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "tevik --script failed (${status}):\n${errors}")
endif()
execute_process(COMMAND ${COMPARE} ${SOURCE}/docs/screenshots/${LANG} ${WORK}/shots
                OUTPUT_VARIABLE report RESULT_VARIABLE different)
if(different)
    message(FATAL_ERROR "screens changed (pictures in ${WORK}/shots; "
                        "scripts/screenshots.sh renews the references):\n${report}")
endif()
