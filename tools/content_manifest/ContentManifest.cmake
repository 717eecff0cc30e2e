# The content manifest: one line per content file, its game path and MD5, in
# path order. Builds compare fingerprints over it, so it changes exactly when
# some content does. Run with -DSOURCE_DIR=... -DGENERATED_DIR=... -DOUT=...
set(lines "")
foreach(root IN ITEMS "${SOURCE_DIR}" "${GENERATED_DIR}")
  file(GLOB_RECURSE files RELATIVE "${root}" "${root}/*")
  foreach(f IN LISTS files)
    get_filename_component(name "${f}" NAME)
    # Build stamps and the manifest itself are no content.
    if(name MATCHES "^\\." OR f STREQUAL "content.manifest")
      continue()
    endif()
    file(MD5 "${root}/${f}" sum)
    list(APPEND lines "${f} ${sum}")
  endforeach()
endforeach()
list(SORT lines)
list(JOIN lines "\n" text)
file(WRITE "${OUT}" "${text}\n")
