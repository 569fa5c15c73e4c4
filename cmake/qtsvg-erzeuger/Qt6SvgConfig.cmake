# The package Qt6Svg of the Windows Qt when only its SVG writer was built: the target
# Qt6::Svg, with Qt6::Gui that it needs.
include(CMakeFindDependencyMacro)
if(NOT TARGET Qt6::Gui)
    find_dependency(Qt6 COMPONENTS Gui)
endif()
include(${CMAKE_CURRENT_LIST_DIR}/Qt6SvgTargets.cmake)
set(Qt6Svg_FOUND TRUE)
