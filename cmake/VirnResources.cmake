# Ways to embed pictures and data in a library. Whoever links the library gets them registered.

# virn_embed(<library> <folder>)
#
# Embeds resources/<folder>/** as it is, under :/<folder>/.
function(virn_embed library folder)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/resources/${folder}/*")
    string(MAKE_C_IDENTIFIER "${library}_${folder}" name)
    qt_add_resources(${library} ${name} PREFIX / BASE "${PROJECT_SOURCE_DIR}/resources" FILES ${files})
endfunction()

# virn_render(<drawing> <picture> [<side>])
#
# Adds the rule that renders an SVG drawing to a PNG picture, at its own size or as a square.
function(virn_render drawing picture)
    add_custom_command(OUTPUT "${picture}" COMMAND render_drawing "${drawing}" "${picture}" ${ARGN}
        DEPENDS "${drawing}" render_drawing VERBATIM)
endfunction()

# virn_embed_rendered(<library> <folder>)
#
# Embeds each drawing resources/<folder>/<name>.svg as the picture :/<folder>/<name>.png.
function(virn_embed_rendered library folder)
    file(GLOB drawings CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/resources/${folder}/*.svg")
    foreach(drawing IN LISTS drawings)
        cmake_path(GET drawing STEM stem)
        set(picture "${CMAKE_CURRENT_BINARY_DIR}/${folder}/${stem}.png")
        virn_render("${drawing}" "${picture}")
        list(APPEND pictures "${picture}")
    endforeach()
    string(MAKE_C_IDENTIFIER "${library}_${folder}_rendered" name)
    qt_add_resources(${library} ${name} PREFIX / BASE "${CMAKE_CURRENT_BINARY_DIR}" FILES ${pictures})
endfunction()
