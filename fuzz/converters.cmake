# Fuzz targets of the converter modules' input side: the event stream from their reader
# programs with the Write text alignment, the Write module's own reading, and the Word 6 reader's
# event handling.
if(TARGET converterkit)
  quorvane_add_fuzzer(converter_events writefile converterkit)
  quorvane_add_fuzzer(writefile writefile converterkit)
  quorvane_add_fuzzer(word6events word6events converterkit)
endif()
