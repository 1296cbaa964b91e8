# Fuzz target of the bar layouts read from the settings store; it needs the app library, so it
# is built only in configurations that build the program (not in pure-only ones).
if(TARGET app)
  quorvane_add_fuzzer(barlayout app)
endif()
