# Fuzz target of the AutoReplace list file.
quorvane_add_fuzzer(replacementlist grenwick_core)
