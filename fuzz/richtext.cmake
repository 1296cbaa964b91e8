# Fuzz targets of the RTF reader, of reading back what the writer wrote, of picture and object
# groups, of UTF-8 and of Unicode text into runs.
quorvane_add_fuzzer(rtf richtext encoding)
quorvane_add_fuzzer(rtf_roundtrip richtext encoding)
quorvane_add_fuzzer(rtf_picture richtext encoding)
quorvane_add_fuzzer(utf8 richtext)
quorvane_add_fuzzer(unicodetext richtext)
