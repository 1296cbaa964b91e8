# Fuzz target of the bar layouts read from the settings store (Qt Core only).
if(TARGET Qt6::Core)
  quorvane_add_fuzzer(barlayout Qt6::Core)
  target_sources(fuzz_barlayout PRIVATE ${PROJECT_SOURCE_DIR}/app/frame/barlayout.cpp)
endif()
