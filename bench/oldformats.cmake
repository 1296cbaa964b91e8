# Opening MS-DOS text through the document's file objects, offscreen.
quorvane_add_benchmark(oldformats app)
