# Loading large documents into the rich-edit control, offscreen.
quorvane_add_benchmark(richedit platform)
# The document with 20 pictures that bench/open-pictures.sh opens.
add_executable(make_picture_rtf ${CMAKE_CURRENT_SOURCE_DIR}/make_picture_rtf.cpp)
target_link_libraries(make_picture_rtf PRIVATE richtext Qt6::Gui)
