# Fuzz target of the MIME associations list the shell registration reads and rewrites (Qt Core only).
if(TARGET Qt6::Core)
  quorvane_add_fuzzer(mimeapps Qt6::Core)
  target_sources(fuzz_mimeapps PRIVATE ${PROJECT_SOURCE_DIR}/platform/mimeappslist.cpp)
endif()
