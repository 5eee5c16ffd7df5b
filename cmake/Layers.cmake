# dialtally_layer(<target> <folder> [QT] [USES <libraries>...])
#
# Makes the folder a static library of its own. Its headers are seen by others only
# through an include root of this library's own (one link per header, so that a
# folder never exposes the folders nested in it), and a library sees only the roots
# of the libraries it links: an include of a layer that is not below it fails to build.
# QT turns on moc for the windows.
function(dialtally_layer target folder)
  cmake_parse_arguments(PARSE_ARGV 2 layer "QT" "" "USES")
  set(dir ${PROJECT_SOURCE_DIR}/${folder})
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  file(GLOB headers CONFIGURE_DEPENDS ${dir}/*.h)

  # Made anew at every configure, so a moved or deleted header leaves no link behind.
  set(root ${CMAKE_BINARY_DIR}/layers/${target})
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root}/${folder})
  foreach(header ${headers})
    get_filename_component(name ${header} NAME)
    file(CREATE_LINK ${header} ${root}/${folder}/${name} SYMBOLIC)
  endforeach()

  add_library(${target} STATIC ${sources} ${headers})
  target_include_directories(${target} PUBLIC ${root})
  target_link_libraries(${target} PUBLIC ${layer_USES})
  if(layer_QT)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
  endif()
endfunction()
