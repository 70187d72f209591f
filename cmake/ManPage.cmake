# Writes the man page from the program's own --help text, so that the two
# always agree. Called as a script:
#   cmake -DHELP=help.txt -DVERSION=x.y.z -DOUTPUT=quilltray.1 -P ManPage.cmake
file(READ "${HELP}" help)
# roff: a backslash is written "\e", and a line may not start with "." or "'".
string(REPLACE "\\" "\\e" help "${help}")
string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" help "${help}")
string(REGEX REPLACE "^Usage:\n" "" help "${help}")
string(FIND "${help}" "\nOptions:\n" options_at)
string(SUBSTRING "${help}" 0 ${options_at} synopsis)
math(EXPR options_start "${options_at} + 10")
string(FIND "${help}" "\nExit status:\n" status_at)
math(EXPR options_length "${status_at} - ${options_start} + 1")
string(SUBSTRING "${help}" ${options_start} ${options_length} options)
math(EXPR status_start "${status_at} + 14")
string(SUBSTRING "${help}" ${status_start} -1 exit_status)
file(WRITE "${OUTPUT}" ".TH QUILLTRAY 1 \"\" \"quillTray ${VERSION}\" \"User Commands\"
.SH NAME
quilltray \\- a launcher in the system tray
.SH SYNOPSIS
.nf
${synopsis}
.fi
.SH DESCRIPTION
quillTray lives in the system tray. A right click on its icon opens a menu of
your categories of programs, documents, folders, links and QTX launch scripts;
a left click opens the launcher window, a middle click the configuration
dialog. Without a mode it starts the tray, or hands its scripts to the
quillTray that already runs. The console modes need no display.
.SH OPTIONS
.nf
${options}.fi
.SH EXIT STATUS
.nf
${exit_status}.fi
.SH FILES
.TP
.I ~/.config/QuillTray/QuillTray.cfg
all settings (under \\fB$XDG_CONFIG_HOME\\fR when it is set)
.TP
.I ~/.config/Quill/QuillTrayAuto/
the scan folder, shown as the menu's first submenu
.TP
.I /usr/share/quilltray/
help pages and the description of the script format (under the prefix
quillTray was installed to, /usr for the Debian package)
")
