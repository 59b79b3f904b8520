# The web build links static libraries built from Debian's sources with emscripten
# (tools/web/build-libraries.sh). Their CMake packages name the static targets
# X::X-static; the game's targets name the plain ones, so alias them here.

# SDL2_image decodes PNG with its built-in stb reader; its package still asks for libpng.
add_library(PNG::PNG INTERFACE IMPORTED)
find_package(Freetype REQUIRED)

foreach(lib SDL2_image SDL2_mixer SDL2_ttf)
    find_package(${lib} REQUIRED CONFIG)
    if(NOT TARGET ${lib}::${lib})
        add_library(${lib}::${lib} INTERFACE IMPORTED)
        set_target_properties(${lib}::${lib} PROPERTIES INTERFACE_LINK_LIBRARIES ${lib}::${lib}-static)
    endif()
endforeach()


# The game and nlohmann-json report bad files with exceptions; emscripten catches none
# unless asked. WebAssembly's own exceptions (every browser since 2021-22) cost nothing until
# one is thrown; emscripten's older kind sends every call that might throw through JavaScript.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
