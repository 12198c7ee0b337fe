# Run by cpack once it has installed the files of a package into
# CPACK_TEMPORARY_DIRECTORY, before it packs them. Folders that cpack makes
# there take the builder's umask: under umask 077 the packages would hold
# folders that only root may enter. Everything there is made readable by all
# and writable by its owner, and folders and programs can be entered and run
# by all, whatever the umask.
if(NOT CMAKE_HOST_WIN32)
    execute_process(COMMAND chmod -R u=rwX,go=rX "${CPACK_TEMPORARY_DIRECTORY}" COMMAND_ERROR_IS_FATAL ANY)
endif()
