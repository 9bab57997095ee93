# The game finds its resources relative to itself, so any prefix will do.
install(TARGETS loramel DESTINATION bin)
install(DIRECTORY ${LORAMEL_RESOURCE_DIR} DESTINATION share)
install(FILES ${PROJECT_SOURCE_DIR}/cmake/loramel.desktop DESTINATION share/applications)
install(FILES ${LORAMEL_RESOURCE_DIR}/pictures/brand/icon.png
        DESTINATION share/icons/hicolor/512x512/apps RENAME loramel.png)
