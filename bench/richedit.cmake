# Loading large documents into the rich-edit control, offscreen.
quorvane_add_benchmark(richedit platform)
