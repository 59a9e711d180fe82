# The shipped data files must be what their readable sources generate.
find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND)
  add_test(NAME ShippedData.PayItemsAndOptionsUpToDate
           COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/make_pay_item_data.py --check)
endif()
if(Python3_Interpreter_FOUND)
  add_test(NAME ShippedData.FormTemplatesUpToDate
           COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/make_form_templates.py --check)
endif()
