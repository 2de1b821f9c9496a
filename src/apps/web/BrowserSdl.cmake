# SDL2 and its libraries as scripts/web/build-libraries.sh installs them: static only, so the
# plain target names the desktop links against are made here over the static ones.

# SDL2_image decodes PNG with its own stb_image, but its package file still asks for libpng.
if(NOT TARGET PNG::PNG)
    add_library(PNG::PNG INTERFACE IMPORTED)
endif()
find_package(SDL2 REQUIRED CONFIG)
foreach(library SDL2_ttf SDL2_image SDL2_mixer)
    find_package(${library} REQUIRED CONFIG)
    if(NOT TARGET ${library}::${library})
        add_library(${library}::${library} INTERFACE IMPORTED)
        target_link_libraries(${library}::${library} INTERFACE ${library}::${library}-static)
    endif()
endforeach()
