# The encoding engine: every conversion route and detection over arbitrary bytes.
quorvane_add_fuzzer(engine encoding)
