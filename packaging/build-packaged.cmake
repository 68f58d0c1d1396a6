# Run by CPack before it installs the project into its staging tree: builds what the package holds,
# the program and its man page, and nothing else (no test program).
execute_process(COMMAND "${CPACK_CMDFORM_CMAKE}" --build "${CPACK_CMDFORM_BINARY_DIR}" --target cmdform manpage
  COMMAND_ERROR_IS_FATAL ANY)
