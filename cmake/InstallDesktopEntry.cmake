# Run by `cmake --install`: writes the launcher entry with the installed
# program's full path in its Exec line, so that a menu starts the program
# whether or not the prefix's bin folder is on the PATH. Expects
# ORBISK_DESKTOP_SOURCE (the entry as shipped, whose line
# "Exec=orbisk-practice" names the program alone), ORBISK_INSTALL_BINDIR and ORBISK_INSTALL_DATADIR (relative to
# the prefix, or absolute).
foreach(dir BINDIR DATADIR)
  if(IS_ABSOLUTE "${ORBISK_INSTALL_${dir}}")
    set(${dir} "${ORBISK_INSTALL_${dir}}")
  else()
    set(${dir} "${CMAKE_INSTALL_PREFIX}/${ORBISK_INSTALL_${dir}}")
  endif()
endforeach()

# The path as one quoted argument of an Exec line: within the quotes a
# backslash, a double quote, a backquote and a dollar sign take a backslash;
# then, as in every value of the file, each backslash is written twice.
set(program "${BINDIR}/orbisk-practice")
string(REPLACE "\\" "\\\\" program "${program}")
string(REPLACE "\"" "\\\"" program "${program}")
string(REPLACE "`" "\\`" program "${program}")
string(REPLACE "$" "\\$" program "${program}")
string(REPLACE "\\" "\\\\" program "${program}")

file(READ "${ORBISK_DESKTOP_SOURCE}" shipped)
if(program MATCHES "%")
  # Written as the rules say ("%%"), a per cent sign still makes some desktops
  # look for a program of that name and drop the entry: the entry keeps the
  # program's name alone, which a desktop finds on the PATH.
  message(WARNING "The install folder ${BINDIR} holds a per cent sign, which some desktops do not take "
                  "in a launcher entry: the entry runs orbisk-practice from the PATH instead.")
  set(entry "${shipped}")
else()
  string(REPLACE "\nExec=orbisk-practice\n" "\nExec=\"${program}\"\n" entry "${shipped}")
  if(entry STREQUAL shipped)
    message(FATAL_ERROR "${ORBISK_DESKTOP_SOURCE} has no line Exec=orbisk-practice to complete")
  endif()
endif()
set(target "$ENV{DESTDIR}${DATADIR}/applications/orbisk-practice.desktop")
message(STATUS "Installing: ${target}")
file(WRITE "${target}" "${entry}")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${target}")
