# Fuzz targets of the web reader: the markup passes with link normalisation and UTF-8 pages,
# and the favourites' shortcut files and names.
quorvane_add_fuzzer(web_markup webcore)
quorvane_add_fuzzer(web_shortcut webcore)
