# `cpack` in a build folder makes goldforge_<version>_<arch>.deb from the same install rules as
# `cmake --install`, so the package and an installed tree cannot hold different files.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME goldforge)
set(CPACK_PACKAGE_CONTACT "Goldforge developers <goldforge@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "idle mining game with dwarves, a minecart train and a forge")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Dwarves dig gold nuggets in their tunnels and carry them to a long minecart
train; the train hauls them up to the forge, where the forge master hammers
them into ingots, and a belt carries the ingots to the coffer. Spend the gold
on more mines and dwarves, forge levels, cards from the Deck of Boons,
abilities and costumes. The mine keeps digging while the game is closed.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Installed under DESTDIR with the real prefix, so the desktop entry names /usr/bin/goldforge.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# The libraries the binary links give its dependencies...
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# ...but SDL_mixer is opened only when the sound starts, so no linker records it: its dependency comes
# from the shlibs entry of the package that holds the library built against.
get_target_property(mixer_library SDL2_mixer::SDL2_mixer IMPORTED_LOCATION)
file(REAL_PATH "${mixer_library}" mixer_library)
execute_process(COMMAND dpkg-query --search "${mixer_library}"
  OUTPUT_VARIABLE mixer_owner OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
if(status EQUAL 0)
  string(REGEX REPLACE ":.*" "" mixer_owner "${mixer_owner}")
  execute_process(COMMAND dpkg-query --control-show "${mixer_owner}" shlibs
    OUTPUT_VARIABLE mixer_shlibs OUTPUT_STRIP_TRAILING_WHITESPACE)
  # "libSDL2_mixer-2.0 0 libsdl2-mixer-2.0-0 (>= 2.6.2+dfsg)": the dependency is all after the soname.
  string(REGEX REPLACE "^[^ ]+ [^ ]+ ([^\n]+).*" "\\1" CPACK_DEBIAN_PACKAGE_DEPENDS "${mixer_shlibs}")
endif()
include(CPack)

# What Debian asks of every package's documentation folder: the copyright and the changelog, packed.
execute_process(COMMAND date -u -R -d "${GOLDFORGE_RELEASE_DATE}"
  OUTPUT_VARIABLE GOLDFORGE_RELEASE_TIME OUTPUT_STRIP_TRAILING_WHITESPACE)
set(GOLDFORGE_CHANGELOG "${CMAKE_CURRENT_BINARY_DIR}/changelog")
configure_file(packaging/changelog.in "${GOLDFORGE_CHANGELOG}" @ONLY)
add_custom_command(OUTPUT "${GOLDFORGE_CHANGELOG}.gz"
  COMMAND gzip -9nf -k "${GOLDFORGE_CHANGELOG}"
  DEPENDS "${GOLDFORGE_CHANGELOG}")
add_custom_target(goldforge_changelog ALL DEPENDS "${GOLDFORGE_CHANGELOG}.gz")
install(FILES packaging/copyright "${GOLDFORGE_CHANGELOG}.gz" DESTINATION "${CMAKE_INSTALL_DOCDIR}")
