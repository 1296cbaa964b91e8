# Fuzz targets of the RTF reader and of reading back what the writer wrote.
quorvane_add_fuzzer(rtf richtext encoding)
quorvane_add_fuzzer(rtf_roundtrip richtext encoding)
