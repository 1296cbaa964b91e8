# RTF read and write throughput of the rich-text model.
quorvane_add_benchmark(richtext richtext encoding)
