cmake_minimum_required(VERSION 3.25)
# Installs the build into a temporary DESTDIR, plays a short script with the installed
# tevik-headless from a folder outside the source and build trees (no --assets: it must find
# the installed assets from its own place), and checks the saved game with the installed
# tevik-save.
string(RANDOM LENGTH 8 tag)
set(work /tmp/tevik-install-test-${tag})
set(root ${work}/root)
file(MAKE_DIRECTORY ${work}/data)

function(run what)
    execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${work}
                    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        file(REMOVE_RECURSE ${work})
        message(FATAL_ERROR "${what} failed (${status}):\n${out}\n${err}")
    endif()
    set(printed "${out}" PARENT_SCOPE)
endfunction()

run("cmake --install" ${CMAKE_COMMAND} -E env DESTDIR=${root}
    ${CMAKE_COMMAND} --install ${BUILD} --prefix /usr)

set(expected
    usr/bin/tevik-headless usr/bin/tevik-save
    usr/share/tevik/scenes/screens.json usr/share/tevik/scenes/settings.json
    usr/share/tevik/pictures/screens_gear.svg
    usr/share/applications/io.github.tevik.Tevik.desktop
    usr/share/metainfo/io.github.tevik.Tevik.metainfo.xml
    usr/share/icons/hicolor/scalable/apps/tevik.svg
    usr/share/icons/hicolor/48x48/apps/tevik.png
    usr/share/icons/hicolor/256x256/apps/tevik.png
    usr/share/man/man6/tevik.6 usr/share/man/man6/tevik-headless.6 usr/share/man/man6/tevik-save.6)
if(DESKTOP)
    list(APPEND expected usr/bin/tevik)
endif()
foreach(file ${expected})
    if(NOT EXISTS ${root}/${file})
        file(REMOVE_RECURSE ${work})
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()
if(EXISTS ${root}/usr/share/tevik/scenes/fixture.json)
    file(REMOVE_RECURSE ${work})
    message(FATAL_ERROR "the test fixture screens were installed")
endif()

run("the installed tevik-headless" ${root}/usr/bin/tevik-headless --data-dir ${work}/data/
    --lang en ${SCRIPT})
foreach(shown [["text":"Start"]] [["name":"Music"]])
    string(FIND "${printed}" "${shown}" at)
    if(at EQUAL -1)
        file(REMOVE_RECURSE ${work})
        message(FATAL_ERROR "the play did not show ${shown}; it printed:\n${printed}")
    endif()
endforeach()
run("the installed tevik-save check" ${root}/usr/bin/tevik-save check ${work}/data/)
file(REMOVE_RECURSE ${work})
