# What a Windows program carries in itself: version information for the file's properties
# and the program icon (rendered in data/), from cmake/programm.rc.in.

# Qt's moc, rcc and uic come from the build machine; when cross-compiling, tests run
# through Wine (cmake/wine.cmake).
if(CMAKE_CROSSCOMPILING)
    include(${CMAKE_CURRENT_LIST_DIR}/wine.cmake)
endif()

function(zyklomat_windowsressource programm)
    set(ZYKLOMAT_RC_PROGRAMM ${programm})
    # Windows counts four numbers; the project names two or three.
    set(teile ${PROJECT_VERSION_MAJOR} ${PROJECT_VERSION_MINOR})
    foreach(teil PATCH TWEAK)
        if("${PROJECT_VERSION_${teil}}" STREQUAL "")
            list(APPEND teile 0)
        else()
            list(APPEND teile ${PROJECT_VERSION_${teil}})
        endif()
    endforeach()
    list(JOIN teile "," ZYKLOMAT_RC_VERSION)
    if(programm STREQUAL "zyklomat")
        set(ZYKLOMAT_RC_BESCHREIBUNG "Zyklomat")
    else()
        set(ZYKLOMAT_RC_BESCHREIBUNG "Zyklomat (${programm})")
    endif()
    set(ZYKLOMAT_RC_SYMBOL "IDI_ICON1 ICON \"${ZYKLOMAT_PROGRAMMSYMBOL}\"")
    set(rc ${CMAKE_CURRENT_BINARY_DIR}/${programm}.rc)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/programm.rc.in ${rc} @ONLY)
    set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS ${ZYKLOMAT_PROGRAMMSYMBOL})
    target_sources(${programm} PRIVATE ${rc})
    add_dependencies(${programm} zyklomat-symbolbilder)
endfunction()
