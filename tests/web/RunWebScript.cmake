cmake_minimum_required(VERSION 3.25)
# One scripted play through the wasm tevik-headless, judged as the native plays are.
if(NOT EXISTS ${RUNNER})
    message("skipped: no browser build of tevik-headless (the web toolchain is not installed)")
    return()
endif()
include(${SOURCE}/tests/scripts/RunScript.cmake)
