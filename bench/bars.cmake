# The format bar and the ruler following a selection across a 5 MB document, and the ruler's
# repaint while a tab stop is dragged, offscreen.
quorvane_add_benchmark(bars app resources viet)
