# The encoding engine: every conversion route and detection over arbitrary bytes. The library
# itself is instrumented too, so that the fuzzer sees its coverage and ASan guards its buffers.
target_compile_options(encoding PRIVATE -fsanitize=fuzzer-no-link,address,undefined)
quorvane_add_fuzzer(engine encoding)
