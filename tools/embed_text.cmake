# Turns a text data file into a C++ source that defines it as a string_view,
# so that tables shipped as data are compiled into the program.
#
#   cmake -DINPUT=table.tsv -DOUTPUT=table.cpp -DSYMBOL=kTable -P embed_text.cmake
#
# The generated file defines `extern const std::string_view tv::SYMBOL`.
foreach(var INPUT OUTPUT SYMBOL)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "embed_text.cmake: ${var} is not set")
  endif()
endforeach()

file(READ "${INPUT}" content)
set(delimiter "tvdata")
string(FIND "${content}" ")${delimiter}\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "embed_text.cmake: ${INPUT} holds the raw-string delimiter")
endif()

get_filename_component(inputName "${INPUT}" NAME)
file(WRITE "${OUTPUT}"
  "// Generated from ${inputName} by tools/embed_text.cmake. Do not edit.\n"
  "#include <string_view>\n\n"
  "namespace tv {\n"
  "extern const std::string_view ${SYMBOL};\n"
  "const std::string_view ${SYMBOL} = R\"${delimiter}(${content})${delimiter}\";\n"
  "}  // namespace tv\n")
