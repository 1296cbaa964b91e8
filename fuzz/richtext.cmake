# Fuzz targets of the RTF reader, of reading back what the writer wrote, of picture and object
# groups, and of UTF-8.
quorvane_add_fuzzer(rtf richtext encoding)
quorvane_add_fuzzer(rtf_roundtrip richtext encoding)
quorvane_add_fuzzer(rtf_picture richtext encoding)
quorvane_add_fuzzer(utf8 richtext)
