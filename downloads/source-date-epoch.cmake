# SOURCE_DATE_EPOCH, where the builder sets it, is the time of every file in
# the downloads (cpack.cmake, after-cpack.cmake) and the date that groff reads
# in the manual page's test, in every build: the top CMakeLists includes this
# before project(), so that a time that one of them would refuse or change
# stops the configure at once, named, and not a test, or cpack after the
# build. `cmake -P` runs it alone, as its tests do.
#
# The times that all of them keep, in seconds since 1970 (UTC): from
# 1980-01-01 12:01, the first of a zip's (DOS times begin in 1980, and
# strip-nondeterminism moves an earlier one to this, Archive::Zip's first),
# to 2106-02-07 06:28:15, the last of rpm's 32 bits (rpmbuild keeps a later
# one modulo 2^32) and of gzip's. tar's ustar holds 0 to 2^33 - 1, dpkg-deb's
# ar header 12 digits, and groff any whole number, but not an empty one.
set(epoch_first 315576060)
set(epoch_last 4294967295)
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(epoch "$ENV{SOURCE_DATE_EPOCH}")
    if(NOT epoch MATCHES "^[0-9]+$" OR epoch LESS epoch_first OR epoch GREATER epoch_last)
        message(FATAL_ERROR "SOURCE_DATE_EPOCH is \"${epoch}\": it must be a whole number of seconds since 1970 "
                            "from ${epoch_first} to ${epoch_last} (1980-01-01 12:01 to 2106-02-07 06:28:15 UTC), "
                            "which tar, gzip, rpm, dpkg-deb, a zip and groff all keep; or unset (the downloads "
                            "then take the last commit's)")
    endif()
endif()
unset(epoch)
unset(epoch_first)
unset(epoch_last)
