# Run by CPack on the Debian package's staging tree before it is packed: adds the files Debian's
# policy asks of every package and removes what its strip step would have.

# CPack runs it without the project's policies; those of the project's minimum version hold here,
# CMP0007 among them, without which lists drop their empty elements (the licence's blank lines).
cmake_policy(PUSH)
cmake_policy(VERSION 3.22)

# A binary built without Debian's hardening flags (-DCMDFORM_HARDEN=OFF, the sanitizer build) is no
# package's.
if(NOT CPACK_CMDFORM_HARDENED)
  message(FATAL_ERROR "cmdform was built without Debian's hardening flags (CMDFORM_HARDEN=OFF or "
                      "CMDFORM_SANITIZE=ON): configure a build with the defaults to make the package")
endif()

set(root "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
set(doc "${root}${CPACK_PACKAGING_INSTALL_PREFIX}/share/doc/${CPACK_PACKAGE_NAME}")
file(MAKE_DIRECTORY "${doc}")

# The machine-readable copyright file, with the licence's text from LICENSE, each line indented
# and blank lines written as " .".
file(STRINGS "${CPACK_CMDFORM_SOURCE_DIR}/LICENSE" licence_lines)
list(TRANSFORM licence_lines PREPEND " ")
list(TRANSFORM licence_lines REPLACE "^ $" " .")
list(JOIN licence_lines "\n" licence_text)
file(WRITE "${doc}/copyright" "\
Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: ${CPACK_PACKAGE_NAME}

Files: *
Copyright: 2026 cmdform maintainers
License: Expat

License: Expat
${licence_text}
")

execute_process(COMMAND gzip -9nc "${CPACK_CMDFORM_SOURCE_DIR}/packaging/changelog"
  OUTPUT_FILE "${doc}/changelog.Debian.gz" COMMAND_ERROR_IS_FATAL ANY)
file(CHMOD "${doc}/copyright" "${doc}/changelog.Debian.gz" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
file(CHMOD "${doc}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The compiler's identification in .comment is of no use at run time; Debian's strip step removes
# it, and CMake's does not.
execute_process(COMMAND "${CPACK_OBJCOPY_EXECUTABLE}" --remove-section=.comment
  "${root}${CPACK_PACKAGING_INSTALL_PREFIX}/bin/cmdform" COMMAND_ERROR_IS_FATAL ANY)

# What lintian reports that cannot apply to a package built outside Debian, each with its reason.
set(overrides "${root}${CPACK_PACKAGING_INSTALL_PREFIX}/share/lintian/overrides")
file(MAKE_DIRECTORY "${overrides}")
file(COPY_FILE "${CPACK_CMDFORM_SOURCE_DIR}/packaging/lintian-overrides" "${overrides}/${CPACK_PACKAGE_NAME}")
file(CHMOD "${overrides}/${CPACK_PACKAGE_NAME}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

cmake_policy(POP)
