# Makes the layering a build error instead of a convention.
#
# A static library is only searched for the symbols a program needs, so a core file that calls
# into the widgets would go unnoticed as long as every program also links the widgets. Here each
# layer is linked whole into a program of its own, with nothing but the libraries it declares: a
# call into a layer it may not use has nothing to resolve it.

set(CMDFORM_LAYER_MAIN ${CMAKE_CURRENT_BINARY_DIR}/layer_main.cpp)
file(WRITE ${CMDFORM_LAYER_MAIN} "int main() { return 0; }\n")

function(cmdform_check_layer layer)
  add_executable(${layer}_links ${CMDFORM_LAYER_MAIN})
  set_target_properties(${layer}_links PROPERTIES AUTOMOC OFF)
  target_link_libraries(${layer}_links PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${layer}>")
endfunction()

foreach(layer cmdform_core cmdform_platform cmdform_inputs cmdform_app)
  cmdform_check_layer(${layer})
endforeach()

# The core may link no library but the C++ one, Qt least of all; checked once the whole project
# is configured, so that a link added from any directory counts.
function(cmdform_check_core_links)
  foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
    get_target_property(linked cmdform_core ${property})
    if(linked)
      message(FATAL_ERROR "cmdform_core links ${linked}: the core links no library but the C++ one")
    endif()
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL cmdform_check_core_links)

# The proof that Qt's headers are out of the core's reach: a file of the core's settings that
# includes one must fail to compile, for want of the header. Built only by the test below.
set(CMDFORM_QT_PROBE ${CMAKE_CURRENT_BINARY_DIR}/core_qt_probe.cpp)
file(WRITE ${CMDFORM_QT_PROBE} "#include <QString>\n")
add_library(cmdform_core_qt_probe OBJECT EXCLUDE_FROM_ALL ${CMDFORM_QT_PROBE})
set_target_properties(cmdform_core_qt_probe PROPERTIES AUTOMOC OFF)
target_link_libraries(cmdform_core_qt_probe PRIVATE cmdform_core)
add_test(NAME core_has_no_qt
  COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target cmdform_core_qt_probe)
set_tests_properties(core_has_no_qt PROPERTIES PASS_REGULAR_EXPRESSION "QString: No such file")
