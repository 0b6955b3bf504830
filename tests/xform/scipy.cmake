# The DCT and the Hilbert transform against scipy through the shared library
# (tests/xform/xform_scipy_check.py), where a Python with numpy and scipy is installed (the first of
# python3 on the path and /usr/bin/python3 that has them).
set(_olks_scipy_python "")
foreach(_py IN ITEMS python3 /usr/bin/python3)
  unset(_olks_py)
  find_program(_olks_py NAMES ${_py} NO_CACHE)
  if(_olks_py AND NOT _olks_scipy_python)
    execute_process(COMMAND ${_olks_py} -c "import numpy, scipy.fft, scipy.signal" RESULT_VARIABLE _rc OUTPUT_QUIET ERROR_QUIET)
    if(_rc EQUAL 0)
      set(_olks_scipy_python ${_olks_py})
    endif()
  endif()
endforeach()
if(_olks_scipy_python AND NOT OLKS_SANITIZE)
  add_test(NAME xform.scipy COMMAND ${_olks_scipy_python} ${CMAKE_CURRENT_LIST_DIR}/xform_scipy_check.py $<TARGET_FILE:olks>)
endif()
