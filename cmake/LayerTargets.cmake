# One static library per folder of a tree (engine/ or game/), each compiled with only the
# include paths of its own folder and the folders below it, so that the compiler refuses
# an include that goes sideways or up, as tests/engine/LayerOrderTest.cpp does. A folder's
# include path is a view in the build tree: a folder named after the tree holding links to
# the folders it may see (and, for the game, a link to the whole engine).
#   leapling_layer_targets(TREE name LAYERS folder:level ... [BELOW target ...]
#                          [VIEW_LINKS folder ...])
# makes leapling_<tree>_<folder> for each folder, and leapling_<tree>_layers, which links
# them all and adds no include path. BELOW names the libraries every folder links (the
# engine's layers, for the game); VIEW_LINKS the source folders every view shows whole
# ("engine", for the game). The levels are those of tests/engine/LayerOrderTest.cpp, which
# checks that both lists agree.
function(leapling_layer_targets)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "TREE" "LAYERS;BELOW;VIEW_LINKS")
    set(tree ${arg_TREE})
    add_library(leapling_${tree}_layers INTERFACE)
    foreach(layer IN LISTS arg_LAYERS)
        string(REPLACE ":" ";" parts ${layer})
        list(GET parts 0 folder)
        list(GET parts 1 level)
        set(view ${CMAKE_BINARY_DIR}/layer-views/${tree}/${folder})
        file(REMOVE_RECURSE ${view})
        file(MAKE_DIRECTORY ${view}/${tree})
        foreach(link IN LISTS arg_VIEW_LINKS)
            file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${link} ${view}/${link} SYMBOLIC)
        endforeach()
        set(below "")
        foreach(other IN LISTS arg_LAYERS)
            string(REPLACE ":" ";" other_parts ${other})
            list(GET other_parts 0 other_folder)
            list(GET other_parts 1 other_level)
            if(other_level LESS level OR other_folder STREQUAL folder)
                file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${other_folder}
                     ${view}/${tree}/${other_folder} SYMBOLIC)
            endif()
            if(other_level LESS level)
                list(APPEND below leapling_${tree}_${other_folder})
            endif()
        endforeach()
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
        set(target leapling_${tree}_${folder})
        if(sources)
            add_library(${target} STATIC ${sources})
            target_include_directories(${target} PRIVATE ${view})
            target_link_libraries(${target} PUBLIC ${below} ${arg_BELOW} PRIVATE leapling_warnings)
        else()
            # Headers alone: they are compiled, and checked, in the views of their includers.
            add_library(${target} INTERFACE)
            target_link_libraries(${target} INTERFACE ${below} ${arg_BELOW})
        endif()
        target_link_libraries(leapling_${tree}_layers INTERFACE ${target})
    endforeach()
endfunction()
