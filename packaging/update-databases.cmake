# Run at the end of `cmake --install`: tells the prefix's MIME and desktop databases about the
# template type and the desktop entry, so that a double-click opens a template's dialog at once.
# Into a staging directory (DESTDIR, which CPack sets too) nothing runs: the databases there are
# not the ones the desktop reads, and a package's triggers update the real ones when it is
# installed. A failure leaves the files installed and says what to run.
if("$ENV{DESTDIR}" STREQUAL "")
  cmake_path(ABSOLUTE_PATH CMDFORM_DATADIR BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" OUTPUT_VARIABLE share)
  foreach(tool_and_dir "update-mime-database;${share}/mime" "update-desktop-database;${share}/applications")
    list(GET tool_and_dir 0 tool)
    list(GET tool_and_dir 1 dir)
    find_program(CMDFORM_${tool} ${tool})
    if(NOT CMDFORM_${tool})
      message(WARNING "${tool} is missing: install shared-mime-info and desktop-file-utils, then run: ${tool} ${dir}")
      continue()
    endif()
    message(STATUS "Updating: ${dir}")
    execute_process(COMMAND ${CMDFORM_${tool}} ${dir} RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
      message(WARNING "${tool} ${dir} failed (${result}); run it again where that folder is writable")
    endif()
  endforeach()
endif()
