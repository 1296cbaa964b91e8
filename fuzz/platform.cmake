# Fuzz targets of the platform stand-ins; they need Qt, so only a configure with Qt builds them
# (e.g. cmake -B build/fuzz-qt -DCMAKE_CXX_COMPILER=clang++ -DQUORVANE_FUZZ=ON -DQUORVANE_TESTS=OFF).
if(TARGET platform)
  quorvane_add_fuzzer(mimeapps platform)
endif()
