# The programs look for their resources in ../share/mosaria, seen from their own folder. It holds a copy of assets/
# and whatever the generators in tools/ make; a generator adds its target to the dependencies of `assets`.
set(MOSARIA_ASSET_DIR ${PROJECT_BINARY_DIR}/share/mosaria)

file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
add_custom_command(OUTPUT assets.copied
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/assets ${MOSARIA_ASSET_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch assets.copied
  DEPENDS ${asset_files}
  COMMENT "Copying assets")
add_custom_target(assets ALL DEPENDS assets.copied)
