# A keystroke's broadcast to the tools of libgrenwick.so in a 1 MB document, offscreen.
quorvane_add_benchmark(snapin app resources grenwick_core)
target_compile_definitions(bench_snapin PRIVATE QUORVANE_GRENWICK="$<TARGET_FILE:grenwick>"
  QUORVANE_QELREGSVR="$<TARGET_FILE:qelregsvr>")
add_dependencies(bench_snapin grenwick qelregsvr)
