# Installation and the Debian package.
#
#   <prefix>/bin/bridal-duel                        finds its libraries through RPATH $ORIGIN/../lib/bridal-duel
#   <prefix>/lib/bridal-duel/libbd_*.so             the engine and game libraries (private to the game)
#   <prefix>/share/bridal-duel/Scenes, Resources    the source tree's Assets/ data
#   <prefix>/share/bridal-duel/art, sound           the generated packs (without their review pictures)
#   <prefix>/share/applications/bridal-duel.desktop
#   <prefix>/share/icons/hicolor/<N>x<N>/apps/bridal-duel.png   drawn from the art pack at build time
#   <prefix>/share/metainfo/<BD_APPSTREAM_ID>.metainfo.xml
#
# The game reads its data relative to its own binary (app_paths.h), so the tree can be moved.
# `cpack -G DEB` packs the same tree under /usr with the Debian runtime libraries it links as
# dependencies (dpkg-shlibdeps). The version of all of them is the project's.
if(NOT TARGET bridal-duel)
  return()
endif()

set(BD_INSTALL_LIBDIR lib/bridal-duel)
set(BD_INSTALL_DATADIR share/bridal-duel)

set_target_properties(bridal-duel PROPERTIES INSTALL_RPATH "$ORIGIN/../${BD_INSTALL_LIBDIR}")
get_property(bd_libraries GLOBAL PROPERTY BD_LIBRARIES)
set_target_properties(${bd_libraries} PROPERTIES INSTALL_RPATH "$ORIGIN")
install(TARGETS bridal-duel RUNTIME DESTINATION bin)
install(TARGETS ${bd_libraries} LIBRARY DESTINATION ${BD_INSTALL_LIBDIR})

install(DIRECTORY ${BD_ASSETS_DIR}/Scenes DESTINATION ${BD_INSTALL_DATADIR})
if(EXISTS ${BD_ASSETS_DIR}/Resources)
  install(DIRECTORY ${BD_ASSETS_DIR}/Resources DESTINATION ${BD_INSTALL_DATADIR})
endif()
if(TARGET art_pack)
  install(DIRECTORY ${BD_GENERATED_ART_DIR}/ DESTINATION ${BD_INSTALL_DATADIR}/art
          PATTERN contact_sheet.png EXCLUDE PATTERN rig_preview.png EXCLUDE)
endif()
if(TARGET sound_pack)
  install(DIRECTORY ${BD_GENERATED_SOUND_DIR}/ DESTINATION ${BD_INSTALL_DATADIR}/sound)
endif()

# The desktop entry, its icon and the AppStream metadata.
install(FILES ${CMAKE_SOURCE_DIR}/packaging/bridal-duel.desktop DESTINATION share/applications)
configure_file(${CMAKE_SOURCE_DIR}/packaging/metainfo.xml.in
               ${CMAKE_BINARY_DIR}/generated/${BD_APPSTREAM_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/generated/${BD_APPSTREAM_ID}.metainfo.xml DESTINATION share/metainfo)
if(TARGET art_pack AND TARGET bd_icongen)
  set(icons ${CMAKE_BINARY_DIR}/generated/icons)
  add_custom_command(
    OUTPUT ${icons}/hicolor/256x256/apps/bridal-duel.png
    COMMAND bd_icongen ${BD_GENERATED_ART_DIR}/Avatars/Avatar_1.png ${icons} bridal-duel
    DEPENDS bd_icongen ${CMAKE_BINARY_DIR}/tools/artgen/art_pack.stamp
    COMMENT "Drawing the desktop icon into ${icons}"
    VERBATIM)
  add_custom_target(desktop_icons ALL DEPENDS ${icons}/hicolor/256x256/apps/bridal-duel.png)
  add_dependencies(desktop_icons art_pack)
  install(DIRECTORY ${icons}/hicolor DESTINATION share/icons)
endif()

# The Debian package: bridal-duel_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME bridal-duel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Dress-up and makeup game on an Indian-wedding theme")
set(CPACK_PACKAGE_DESCRIPTION
    "Dress and make up a bride category by category, paint her makeup with a brush, and win a versus "
    "match against a randomly dressed opponent for gems.")
set(CPACK_PACKAGE_CONTACT "Bridal Duel developers <bridal-duel@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/lib)
# Read at run time, not linked: the default font; opening links.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)
