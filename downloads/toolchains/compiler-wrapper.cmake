# The toolchain files' compiler with its own arguments, as one script in the
# build tree. CMake joins the arguments that follow a compiler in
# CMAKE_<LANG>_COMPILER with blanks and quotes none of them, on the build's
# command lines and in its own checks of the compiler: a path among them that
# has a blank (the specs file's, in a tree in "my builds/") reaches the
# compiler cut in two (GCC then looks for a specs file '.../my'). The script quotes
# each argument, and CMake quotes the script's path as it quotes any
# compiler's. It bears the compiler's name, from which CMake finds the
# machine's binutils (aarch64-linux-gnu-ar, -strip).
function(triangle_compiler_wrapper variable compiler)
    set(command "exec")
    foreach(argument IN ITEMS "${compiler}" ${ARGN})
        string(REPLACE "'" "'\\''" argument "${argument}")
        string(APPEND command " '${argument}'")
    endforeach()
    get_filename_component(name "${compiler}" NAME)
    set(script "${CMAKE_BINARY_DIR}/toolchain/${name}")
    set(text "#!/bin/sh\n# Written by downloads/toolchains/compiler-wrapper.cmake.\n${command} \"$@\"\n")
    # Written only when it changes: the configure runs again at each change
    # of a CMakeLists.txt, and reads the toolchain file again.
    set(old "")
    if(EXISTS "${script}")
        file(READ "${script}" old)
    endif()
    if(NOT old STREQUAL text)
        file(WRITE "${script}" "${text}")
        file(CHMOD "${script}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                           WORLD_READ WORLD_EXECUTE)
    endif()
    set(${variable} "${script}" PARENT_SCOPE)
endfunction()
