# Read by cpack as it starts. The archive's entries take the time of the last
# commit, not of the build, so that two builds of one commit give the same
# bytes. A SOURCE_DATE_EPOCH set by whoever runs cpack wins.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    execute_process(
        COMMAND git log -1 --format=%ct
        WORKING_DIRECTORY "${CPACK_TRIANGLE_SOURCE_DIR}"
        OUTPUT_VARIABLE commit_time
        OUTPUT_STRIP_TRAILING_WHITESPACE
        ERROR_QUIET
    )
    if(commit_time)
        set(ENV{SOURCE_DATE_EPOCH} "${commit_time}")
    endif()
endif()
