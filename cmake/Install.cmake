# What `cmake --install` puts under the prefix: the program, the game's data files, a desktop entry, the
# icon painted by the game's own art code, the AppStream entry, the manual page and the bash completion.
# The game builds its data into the binary, so an installed tree plays under any prefix and after a
# move; the installed copies are for designers to start from.
include(GNUInstallDirs)

set(GOLDFORGE_ICON_SIZES 32 64 128 256)
set(GOLDFORGE_ICON_FOLDER "${CMAKE_CURRENT_BINARY_DIR}/icons")
add_executable(make_icons tools/make_icons.cpp)
target_link_libraries(make_icons PRIVATE goldforge_scene goldforge_platform)
set(GOLDFORGE_ICONS "")
foreach(size ${GOLDFORGE_ICON_SIZES})
  list(APPEND GOLDFORGE_ICONS "${GOLDFORGE_ICON_FOLDER}/${size}x${size}/goldforge.png")
endforeach()
add_custom_command(OUTPUT ${GOLDFORGE_ICONS}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
    $<TARGET_FILE:make_icons> "${GOLDFORGE_ICON_FOLDER}" ${GOLDFORGE_ICON_SIZES}
  DEPENDS make_icons
  COMMENT "Painting the game's icon")
add_custom_target(goldforge_icons ALL DEPENDS ${GOLDFORGE_ICONS})

# The manual page and the bash completion come from the table of options that --help shows.
set(GOLDFORGE_MAN_PAGE "${CMAKE_CURRENT_BINARY_DIR}/goldforge.6")
set(GOLDFORGE_COMPLETION "${CMAKE_CURRENT_BINARY_DIR}/goldforge.bash")
add_executable(make_option_docs tools/make_option_docs.cpp)
target_link_libraries(make_option_docs PRIVATE goldforge_app)
add_custom_command(OUTPUT "${GOLDFORGE_MAN_PAGE}" "${GOLDFORGE_MAN_PAGE}.gz" "${GOLDFORGE_COMPLETION}"
  COMMAND make_option_docs "${GOLDFORGE_MAN_PAGE}" "${GOLDFORGE_COMPLETION}" "${PROJECT_VERSION}"
  # -n keeps the file's name and time out of the archive, so the same page packs to the same bytes.
  COMMAND gzip -9nf -k "${GOLDFORGE_MAN_PAGE}"
  DEPENDS make_option_docs
  COMMENT "Writing the manual page and the bash completion")
add_custom_target(goldforge_option_docs ALL DEPENDS "${GOLDFORGE_MAN_PAGE}.gz" "${GOLDFORGE_COMPLETION}")

# What software centres show: the AppStream entry, with the screenshots of the README.
set(GOLDFORGE_METAINFO "${CMAKE_CURRENT_BINARY_DIR}/${GOLDFORGE_APP_ID}.metainfo.xml")
configure_file(packaging/goldforge.metainfo.xml.in "${GOLDFORGE_METAINFO}" @ONLY)

install(TARGETS goldforge RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/assets")
  install(DIRECTORY assets/ DESTINATION "${CMAKE_INSTALL_DATADIR}/goldforge")
endif()
foreach(size ${GOLDFORGE_ICON_SIZES})
  install(FILES "${GOLDFORGE_ICON_FOLDER}/${size}x${size}/goldforge.png"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
endforeach()

install(FILES "${GOLDFORGE_METAINFO}" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES "${GOLDFORGE_MAN_PAGE}.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
install(FILES "${GOLDFORGE_COMPLETION}" DESTINATION "${CMAKE_INSTALL_DATADIR}/bash-completion/completions"
  RENAME goldforge)

# The entry names the binary by its full path, known only at install time (--prefix may change it), so
# launchers start the game even when the prefix's bin folder is not on their PATH.
install(CODE "
  set(GOLDFORGE_DESKTOP_TEMPLATE \"${CMAKE_CURRENT_SOURCE_DIR}/packaging/goldforge.desktop.in\")
  set(GOLDFORGE_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
  set(GOLDFORGE_DATADIR \"${CMAKE_INSTALL_DATADIR}\")
  include(\"${CMAKE_CURRENT_SOURCE_DIR}/cmake/InstallDesktopEntry.cmake\")")
