# The game finds its resources relative to itself, so any prefix will do.
install(TARGETS loramel DESTINATION bin)
# The content build's index of what it made is of no use to the game.
install(DIRECTORY ${LORAMEL_RESOURCE_DIR} DESTINATION share PATTERN .built EXCLUDE)
install(FILES ${PROJECT_SOURCE_DIR}/cmake/loramel.desktop DESTINATION share/applications)

# The content build draws the icon at each of these sizes.
set(LORAMEL_ICON_SIZES 32 48 64 128 256)
install(FILES ${LORAMEL_RESOURCE_DIR}/pictures/brand/icon.png
        DESTINATION share/icons/hicolor/512x512/apps RENAME loramel.png)
foreach(size IN LISTS LORAMEL_ICON_SIZES)
  install(FILES ${LORAMEL_RESOURCE_DIR}/pictures/brand/icon_${size}.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME loramel.png)
endforeach()
