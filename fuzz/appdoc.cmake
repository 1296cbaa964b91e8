# Fuzz target of the compound-file reader behind document type detection (Qt Core only).
if(TARGET Qt6::Core)
  quorvane_add_fuzzer(compoundfile Qt6::Core)
  target_sources(fuzz_compoundfile PRIVATE ${PROJECT_SOURCE_DIR}/app/document/compoundfile.cpp)
endif()
