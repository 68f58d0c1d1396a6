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

# The core may link no Qt library, directly or through another library.
foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
  get_target_property(linked cmdform_core ${property})
  if(linked)
    foreach(library ${linked})
      if(NOT library STREQUAL "" AND NOT library MATCHES "^cmdform_core$")
        message(FATAL_ERROR "cmdform_core links ${library}: the core links no library but the C++ one")
      endif()
    endforeach()
  endif()
endforeach()
