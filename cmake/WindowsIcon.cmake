# Gives the program file the icon that the Explorer shows.
enable_language(RC)
find_program(ICOTOOL icotool REQUIRED)

set(drawing ${PROJECT_SOURCE_DIR}/resources/graphic/ch_start1.svg)
foreach(size 16 32 48 128)
    list(APPEND render_sizes COMMAND ${RSVG_CONVERT} --width ${size} --output icon${size}.png ${drawing})
    list(APPEND sizes icon${size}.png)
endforeach()
add_custom_command(OUTPUT ch_start1.ico DEPENDS ${drawing} ${render_sizes}
    COMMAND ${ICOTOOL} --create --output ch_start1.ico ${sizes} VERBATIM)

file(CONFIGURE OUTPUT icon.rc CONTENT "IDI_ICON1 ICON \"ch_start1.ico\"\n")
set_source_files_properties(${PROJECT_BINARY_DIR}/icon.rc PROPERTIES OBJECT_DEPENDS ${PROJECT_BINARY_DIR}/ch_start1.ico)
target_sources(schweizer_system PRIVATE ${PROJECT_BINARY_DIR}/icon.rc)
