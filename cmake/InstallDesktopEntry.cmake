# Runs at install time: writes the desktop entry with the installed binary's full path in Exec.
set(binary "${CMAKE_INSTALL_PREFIX}/${GOLDFORGE_BINDIR}/goldforge")
# Quoted as desktop entries want: backslash, quote, backtick and dollar escaped inside the quotes, then
# every backslash doubled again because Exec is a string value; percent signs are doubled so no field
# code is read into the path.
string(REPLACE "\\" "\\\\" binary "${binary}")
foreach(special "\"" "`" "$")
  string(REPLACE "${special}" "\\${special}" binary "${binary}")
endforeach()
string(REPLACE "\\" "\\\\" binary "${binary}")
string(REPLACE "%" "%%" binary "${binary}")
set(GOLDFORGE_INSTALLED_BINARY "\"${binary}\"")

set(entry "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${GOLDFORGE_DATADIR}/applications/goldforge.desktop")
message(STATUS "Installing: ${entry}")
configure_file("${GOLDFORGE_DESKTOP_TEMPLATE}" "${entry}" @ONLY)
