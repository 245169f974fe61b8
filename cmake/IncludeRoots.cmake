# Sources include headers by their path from the repository root
# ("core/Paths.h"). So that each target sees only the folders it links, the
# root it gets is a build-tree folder holding a link to its own folder alone.
get_filename_component(ZORVANE_REPOSITORY_ROOT "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)

function(zorvane_include_root target folder)
    set(root ${CMAKE_BINARY_DIR}/include-roots/${folder})
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${ZORVANE_REPOSITORY_ROOT}/${folder} ${root}/${folder} SYMBOLIC)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${target} INTERFACE $<BUILD_INTERFACE:${root}>)
    else()
        target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${root}>)
    endif()
endfunction()
