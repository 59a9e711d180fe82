# Runs one end-to-end case: tv0 --script CASE.tvs in a fresh data folder.
#   -DTV0=path/to/tv0 -DCASE=path/to/case.tvs -DWORK=scratch folder
# The case's first lines may say what to expect:
#   # exit: N          the exit status (default 0)
#   # folder: NAME     data folder name inside WORK (default "data")
#   # fixture: DIR     files copied into the data folder first (relative to the case)
#   # home: NAME       HOME of the program, a folder inside WORK (default: the
#                      user's), so that its output folder HOME/Tavu/Arquivos
#                      is inside the scratch folder
#   # pdf: FILE | TEXT after the runs, `pdftotext -layout` of FILE (relative to
#                      the data folder) holds TEXT; the line may repeat
# When CASE.out exists, the program's output must equal it.
# Further runs in the same data folder follow in CASE.then1.tvs,
# CASE.then2.tvs ... (each with its own "# exit:" and .out).
file(READ ${CASE} text)
set(folder data)
string(REGEX MATCH "# folder: ([^\n]+)" m "${text}")
if(m)
  set(folder ${CMAKE_MATCH_1})
endif()
file(REMOVE_RECURSE ${WORK})
set(data ${WORK}/${folder})
file(MAKE_DIRECTORY ${data})
# The program's temporary files (the restore's protection set) stay in the
# scratch folder too.
file(MAKE_DIRECTORY ${WORK}/tmp)
set(ENV{TMPDIR} ${WORK}/tmp)
# No keyring answers, whatever the desktop running the tests has.
set(ENV{DBUS_SESSION_BUS_ADDRESS} "unix:path=${WORK}/no-bus")
string(REGEX MATCH "# home: ([^\n]+)" m "${text}")
if(m)
  set(ENV{HOME} ${WORK}/${CMAKE_MATCH_1})
endif()
string(REGEX MATCH "# fixture: ([^\n]+)" m "${text}")
if(m)
  get_filename_component(case_dir ${CASE} DIRECTORY)
  file(GLOB fixture_files ${case_dir}/${CMAKE_MATCH_1}/*)
  file(COPY ${fixture_files} DESTINATION ${data})
endif()
function(run_script script)
  file(READ ${script} script_text)
  set(want 0)
  string(REGEX MATCH "# exit: ([0-9]+)" m "${script_text}")
  if(m)
    set(want ${CMAKE_MATCH_1})
  endif()
  execute_process(COMMAND ${TV0} --script ${script} WORKING_DIRECTORY ${data}
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors
                  TIMEOUT 60)
  message("== ${script}\n${output}${errors}")
  if(NOT status EQUAL want)
    message(FATAL_ERROR "${script}: exit status ${status}, expected ${want}")
  endif()
  string(REGEX REPLACE "\\.tvs$" ".out" expected_file ${script})
  if(EXISTS ${expected_file})
    file(READ ${expected_file} expected)
    if(NOT output STREQUAL expected)
      message(FATAL_ERROR "output differs from ${expected_file}:\n--- expected\n${expected}--- got\n${output}")
    endif()
  endif()
endfunction()

run_script(${CASE})
string(REGEX REPLACE "\\.tvs$" "" case_base ${CASE})
foreach(n RANGE 1 9)
  if(EXISTS ${case_base}.then${n}.tvs)
    run_script(${case_base}.then${n}.tvs)
  endif()
endforeach()
string(REGEX MATCHALL "# pdf: [^\n]+" pdf_checks "${text}")
foreach(check ${pdf_checks})
  string(REGEX MATCH "# pdf: (.+) \\| (.+)" m "${check}")
  set(pdf ${CMAKE_MATCH_1})
  set(want_text "${CMAKE_MATCH_2}")
  execute_process(COMMAND pdftotext -layout "${pdf}" - WORKING_DIRECTORY ${data}
                  RESULT_VARIABLE status OUTPUT_VARIABLE pdf_text ERROR_VARIABLE errors)
  string(FIND "${pdf_text}" "${want_text}" at)
  if(NOT status EQUAL 0 OR at EQUAL -1)
    message(FATAL_ERROR "${pdf} does not hold \"${want_text}\" (pdftotext: ${status} ${errors}):\n${pdf_text}")
  endif()
endforeach()
