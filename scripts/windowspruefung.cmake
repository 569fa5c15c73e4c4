# Compiles every source file under src/ for Windows with MinGW-w64, syntax only, with
# the flags the Linux build uses (from its compile_commands.json) and this machine's Qt
# headers: whatever needs Linux outside the platform seam fails here.
#   cmake -DBAU=build -DQUELLEN=src -P scripts/windowspruefung.cmake
cmake_minimum_required(VERSION 3.25)

find_program(mingw NAMES x86_64-w64-mingw32-g++-posix REQUIRED)
file(READ ${BAU}/compile_commands.json eintraege)
get_filename_component(quellen ${QUELLEN} ABSOLUTE)
string(JSON anzahl LENGTH ${eintraege})
math(EXPR letzter "${anzahl} - 1")

set(geprueft 0)
set(gescheitert)
foreach(i RANGE ${letzter})
    string(JSON datei GET ${eintraege} ${i} file)
    string(FIND ${datei} "${quellen}/" stelle)
    if(NOT stelle EQUAL 0)
        continue()
    endif()
    string(JSON befehl GET ${eintraege} ${i} command)
    string(JSON ordner GET ${eintraege} ${i} directory)
    separate_arguments(woerter UNIX_COMMAND ${befehl})
    list(POP_FRONT woerter) # the Linux compiler
    # Object file, dependency file and the source are named anew; -fPIC means nothing
    # on Windows, where GCC warns about it.
    set(flaggen)
    set(ueberspringen 0)
    foreach(wort IN LISTS woerter)
        if(ueberspringen)
            set(ueberspringen 0)
        elseif(wort MATCHES "^-(o|c|MT|MF)$")
            set(ueberspringen 1)
        elseif(NOT wort MATCHES "^-(MD|fPIC)$")
            list(APPEND flaggen ${wort})
        endif()
    endforeach()
    execute_process(COMMAND ${mingw} ${flaggen} -fsyntax-only ${datei}
                    WORKING_DIRECTORY ${ordner} RESULT_VARIABLE status)
    math(EXPR geprueft "${geprueft} + 1")
    if(NOT status EQUAL 0)
        list(APPEND gescheitert ${datei})
    endif()
endforeach()

list(LENGTH gescheitert fehler)
if(geprueft EQUAL 0)
    message(FATAL_ERROR "Keine Quelldatei unter ${quellen} in ${BAU}/compile_commands.json")
endif()
if(fehler GREATER 0)
    string(REPLACE ";" "\n  " liste "${gescheitert}")
    message(FATAL_ERROR "${fehler} von ${geprueft} Dateien übersetzen nicht für Windows:\n  ${liste}")
endif()
message(STATUS "Alle ${geprueft} Dateien unter src/ übersetzen für Windows (nur Syntax)")
