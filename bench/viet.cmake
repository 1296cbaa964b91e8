# The encoding commands on the rich-edit control, offscreen.
quorvane_add_benchmark(viet viet)
