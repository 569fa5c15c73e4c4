# The Windows program folder as windeployqt would gather it (which a cross build lacks):
# beside the programs Qt's plug-ins for the platform, the style and pictures, every DLL
# that programs and plug-ins load (Qt's and the MinGW runtime, found by reading their
# imports), and the toolkit's German texts where Qt looks for them (translations/).

set(ZYKLOMAT_QT_UEBERSETZUNGEN /usr/share/qt6/translations CACHE PATH
    "Folder of Qt's translations (.qm files do not depend on the platform)")
set(plugins "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}")
set(zyklomat_plugins)
# Without the platform plug-in no window opens, and zyklomat-bild draws on the offscreen
# one; the style looks native; SVG pictures and icons come through Qt's SVG module where
# it has them.
foreach(plugin platforms/qwindows.dll platforms/qoffscreen.dll styles/qwindowsvistastyle.dll
               imageformats/qsvg.dll iconengines/qsvgicon.dll)
    if(EXISTS ${plugins}/${plugin})
        get_filename_component(art ${plugin} DIRECTORY)
        install(FILES ${plugins}/${plugin} DESTINATION ${CMAKE_INSTALL_BINDIR}/${art})
        list(APPEND zyklomat_plugins ${plugin})
    elseif(plugin MATCHES "^(platforms|styles)/")
        message(FATAL_ERROR "Qt für Windows ohne ${plugins}/${plugin}")
    endif()
endforeach()
install(FILES ${ZYKLOMAT_QT_UEBERSETZUNGEN}/qtbase_de.qm
        DESTINATION ${CMAKE_INSTALL_BINDIR}/translations)

get_property(programme GLOBAL PROPERTY ZYKLOMAT_PROGRAMME)
list(TRANSFORM programme APPEND .exe)
# The toolchain's objdump reads a program's imports.
if(NOT CMAKE_OBJDUMP)
    message(FATAL_ERROR "Kein objdump für Windows-Programme gefunden")
endif()
set(suchordner "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}" ${ZYKLOMAT_LAUFZEITORDNER})
if(NOT ZYKLOMAT_LAUFZEITORDNER)
    # A build on Windows itself: the compiler's own folder holds the runtime.
    get_filename_component(compilerordner ${CMAKE_CXX_COMPILER} DIRECTORY)
    list(APPEND suchordner ${compilerordner})
endif()
install(CODE "
    set(ordner \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    set(programme \"${programme}\")
    set(plugins \"${zyklomat_plugins}\")
    list(TRANSFORM programme PREPEND \"\${ordner}/\")
    list(TRANSFORM plugins PREPEND \"\${ordner}/\")
    set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
    set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
    set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND \"${CMAKE_OBJDUMP}\")
    file(GET_RUNTIME_DEPENDENCIES EXECUTABLES \${programme} MODULES \${plugins}
         RESOLVED_DEPENDENCIES_VAR gefunden UNRESOLVED_DEPENDENCIES_VAR fehlend
         DIRECTORIES ${suchordner})
    # CMake reads the imports as Windows does, in lower case, and so misses Qt6Core.dll on
    # this file system: those it did not find are looked up without regard to case. What
    # is still missing is Windows' own (KERNEL32, USER32, ...), unless it is one of Qt's
    # or the compiler's libraries.
    set(kandidaten)
    foreach(o ${suchordner})
        file(GLOB dlls \"\${o}/*.dll\")
        list(APPEND kandidaten \${dlls})
    endforeach()
    set(kleine \${kandidaten})
    list(TRANSFORM kleine TOLOWER)
    foreach(dll IN LISTS fehlend)
        set(da FALSE)
        string(TOLOWER \"\${dll}\" gesucht)
        foreach(kandidat klein IN ZIP_LISTS kandidaten kleine)
            get_filename_component(name \"\${klein}\" NAME)
            if(name STREQUAL gesucht AND NOT da)
                list(APPEND gefunden \"\${kandidat}\")
                set(da TRUE)
            endif()
        endforeach()
        if(NOT da AND dll MATCHES \"^([Qq][Tt]6|[Ll][Ii][Bb])\")
            message(FATAL_ERROR \"\${dll} fehlt\")
        endif()
    endforeach()
    file(INSTALL \${gefunden} DESTINATION \"\${ordner}\" FOLLOW_SYMLINK_CHAIN)
")
