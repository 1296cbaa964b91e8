# The web reader: the markup passes over a 64,000-byte page, and a VNI-WINDOWS page read from
# python's http.server on the loopback interface into the control and converted, offscreen.
find_program(PYTHON3 python3 REQUIRED)
quorvane_add_benchmark(web web)
target_sources(bench_web PRIVATE ${PROJECT_SOURCE_DIR}/tests/web/serverprocess.cpp)
target_include_directories(bench_web PRIVATE ${PROJECT_SOURCE_DIR})
target_compile_definitions(bench_web PRIVATE QUORVANE_PYTHON3="${PYTHON3}" QUORVANE_OPENSSL="openssl"
  QUORVANE_WEB_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/web" QUORVANE_SAMPLES="${PROJECT_SOURCE_DIR}/samples")
