# The game for a browser: leapling.js, leapling.wasm and leapling.data (the assets and the
# font), beside our own page, its web app manifest and its service worker (web/).
add_executable(leapling ${CMAKE_SOURCE_DIR}/app/web/WebMain.cpp ${CMAKE_SOURCE_DIR}/app/web/WebSaveFolder.cpp
    ${CMAKE_SOURCE_DIR}/app/web/FetchTransport.cpp)
target_link_libraries(leapling PRIVATE leapling_app leapling_warnings)

set(LEAPLING_WEB_FONT /usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf)
target_link_options(leapling PRIVATE
    -sALLOW_MEMORY_GROWTH=1
    -sFORCE_FILESYSTEM=1
    -lidbfs.js
    # The online services server is reached through the browser's fetch.
    -sFETCH=1
    -sENVIRONMENT=web
    "-sEXPORTED_RUNTIME_METHODS=['ccall','UTF8ToString']"
    "SHELL:--js-library ${CMAKE_SOURCE_DIR}/app/web/sdl-helpers.js"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
    # The review sheets are for people drawing the art and the project file for Tiled; the
    # game never reads them.
    "SHELL:--exclude-file ${CMAKE_SOURCE_DIR}/assets/art-preview"
    "SHELL:--exclude-file ${CMAKE_SOURCE_DIR}/assets/leapling.tiled-project"
    "SHELL:--preload-file ${LEAPLING_WEB_FONT}@${LEAPLING_WEB_FONT}")
set_property(TARGET leapling APPEND PROPERTY LINK_DEPENDS ${LEAPLING_WEB_FONT}
                                                         ${CMAKE_SOURCE_DIR}/app/web/sdl-helpers.js)

file(GLOB LEAPLING_WEB_PAGE CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*)
foreach(file ${LEAPLING_WEB_PAGE})
    get_filename_component(name ${file} NAME)
    configure_file(${file} ${CMAKE_BINARY_DIR}/${name} COPYONLY)
endforeach()

# The home-screen icons are the game's own icon (tools/art/app_icon.py).
foreach(size 192 512)
    configure_file(${CMAKE_SOURCE_DIR}/packaging/icons/leapling-${size}.png
                   ${CMAKE_BINARY_DIR}/icon-${size}.png COPYONLY)
endforeach()
