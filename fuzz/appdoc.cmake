# Fuzz target of the compound-file reader behind document type detection; it needs the app
# library, so it is built only in configurations that build the program (not in pure-only ones).
if(TARGET app)
  quorvane_add_fuzzer(compoundfile app)
endif()
