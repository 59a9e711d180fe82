# The built-in municipality table: resources/data/municipios.tsv is compiled
# into the store library as a generated source. Include this file from
# store/CMakeLists.txt and add ${TV_MUNICIPALITY_SOURCES} to the library.
get_filename_component(tv_root ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
set(tv_municipality_tsv ${tv_root}/resources/data/municipios.tsv)
set(tv_municipality_cpp ${CMAKE_CURRENT_BINARY_DIR}/municipality_table.cpp)
add_custom_command(
  OUTPUT ${tv_municipality_cpp}
  COMMAND ${CMAKE_COMMAND} -DINPUT=${tv_municipality_tsv} -DOUTPUT=${tv_municipality_cpp}
          -DSYMBOL=kMunicipalityTable -P ${tv_root}/tools/embed_text.cmake
  DEPENDS ${tv_municipality_tsv} ${tv_root}/tools/embed_text.cmake
  COMMENT "Embedding the municipality table"
  VERBATIM)
set(TV_MUNICIPALITY_SOURCES ${CMAKE_CURRENT_LIST_DIR}/municipalities.cpp ${tv_municipality_cpp})
