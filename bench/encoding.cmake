# The encoding engine: throughput of each conversion route and the cost of one detection.
quorvane_add_benchmark(engine encoding)
