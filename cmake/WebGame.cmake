# The game for a browser: leapling.js, leapling.wasm and leapling.data (the assets and the
# font), beside our own page, its web app manifest and its service worker (web/). The
# pictures of the levels and the shop are a second package, leapling-later.data, that the
# page fetches once the game has started: the first screens show interface pictures only.
file(GLOB LEAPLING_WEB_LATER CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/assets
     ${CMAKE_SOURCE_DIR}/assets/tiles/*.png ${CMAKE_SOURCE_DIR}/assets/sprites/*/*.png)
list(FILTER LEAPLING_WEB_LATER EXCLUDE REGEX "^sprites/(ui|particles)/")
set(LEAPLING_WEB_LATER_EXCLUDED)
set(LEAPLING_WEB_LATER_PRELOADED)
set(LEAPLING_WEB_LATER_FILES)
foreach(file ${LEAPLING_WEB_LATER})
    list(APPEND LEAPLING_WEB_LATER_EXCLUDED "SHELL:--exclude-file ${CMAKE_SOURCE_DIR}/assets/${file}")
    list(APPEND LEAPLING_WEB_LATER_PRELOADED --preload ${CMAKE_SOURCE_DIR}/assets/${file}@/assets/${file})
    list(APPEND LEAPLING_WEB_LATER_FILES ${CMAKE_SOURCE_DIR}/assets/${file})
endforeach()
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/leapling-later.data ${CMAKE_BINARY_DIR}/leapling-later.js
    COMMAND python3 ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py leapling-later.data
            ${LEAPLING_WEB_LATER_PRELOADED} --js-output=leapling-later.js
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    DEPENDS ${LEAPLING_WEB_LATER_FILES}
    COMMENT "Packing the pictures the first screens do not show")
add_custom_target(leapling_later_pictures ALL
    DEPENDS ${CMAKE_BINARY_DIR}/leapling-later.data ${CMAKE_BINARY_DIR}/leapling-later.js)

add_executable(leapling ${CMAKE_SOURCE_DIR}/app/web/WebMain.cpp ${CMAKE_SOURCE_DIR}/app/web/FetchTransport.cpp)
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
    ${LEAPLING_WEB_LATER_EXCLUDED}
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
