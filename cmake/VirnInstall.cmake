# What `cmake --install` puts in place. The program looks for its files in ../share/virn, seen from its own folder, so
# the build tree has the same layout, and whatever the build leaves there is installed.
file(GLOB help_files CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}/resources" resources/help/*)
foreach(file IN LISTS help_files)
    configure_file("resources/${file}" "share/virn/${file}" COPYONLY)
endforeach()

install(TARGETS virn RUNTIME DESTINATION bin)
install(DIRECTORY "${PROJECT_BINARY_DIR}/share/virn" DESTINATION share)
install(FILES resources/desktop/virn.desktop DESTINATION share/applications)
# The types of the desktop entry that an older shared database lacks; the system's packaging updates the database.
install(FILES resources/desktop/virn-mime.xml DESTINATION share/mime/packages RENAME virn.xml)
install(FILES resources/appicon/Virn.svg DESTINATION share/icons/hicolor/scalable/apps RENAME virn.svg)
