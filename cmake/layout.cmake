# Where the deliverables go. The build tree mirrors the installed tree (bin/, lib/quorvane/,
# share/quorvane/), so the programs find their parts relative to their own folder in both and
# no build path is compiled in.
include(GNUInstallDirs)
set(QUORVANE_MODULE_DIR lib/quorvane)
set(QUORVANE_DATA_DIR ${CMAKE_INSTALL_DATADIR}/quorvane)
file(RELATIVE_PATH QUORVANE_BIN_TO_MODULES /${CMAKE_INSTALL_BINDIR} /${QUORVANE_MODULE_DIR})
file(RELATIVE_PATH QUORVANE_BIN_TO_DATA /${CMAKE_INSTALL_BINDIR} /${QUORVANE_DATA_DIR})

# quorvane_program(TARGET): a program that is installed; built into bin/ of the build tree. It
# finds the shared libraries of lib/quorvane/ beside it.
function(quorvane_program target)
  set_target_properties(${target} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/${CMAKE_INSTALL_BINDIR}
    INSTALL_RPATH "$ORIGIN/${QUORVANE_BIN_TO_MODULES}")
  install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()

# quorvane_module(TARGET [SUBFOLDER]): a shared library or loadable module of the program's own
# (plug-in server, converter module, component services), in lib/quorvane[/SUBFOLDER].
function(quorvane_module target)
  set(dir ${QUORVANE_MODULE_DIR})
  if(ARGC GREATER 1)
    string(APPEND dir /${ARGV1})
  endif()
  # It finds the shared libraries of lib/quorvane/ (the system services) from its own folder.
  file(RELATIVE_PATH to_modules /${dir} /${QUORVANE_MODULE_DIR})
  set_target_properties(${target} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/${dir}
    INSTALL_RPATH "$ORIGIN/${to_modules}")
  install(TARGETS ${target} LIBRARY DESTINATION ${dir})
endfunction()
