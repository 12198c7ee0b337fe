// What musl's scanf needs from the rest of musl, where the C library is
// another one (glibc, Windows' Universal CRT): standard input as a musl FILE,
// and the few names that musl's reading code calls. Compiled with musl's
// headers, beside musl's own files, by musl/build-reader; the object it all goes
// into keeps only scanf global (under the name that the program's call
// reaches), so none of this meets the C library's own.
//
// Part of triangle, under its license (MIT).
#include <errno.h>
#include <float.h>
#include <stdarg.h>
#include <wchar.h>

#include "stdio_impl.h"

// The reader works in long double: musl's limits of it must be the compiler's.
_Static_assert(LDBL_MANT_DIG == __LDBL_MANT_DIG__ && LDBL_MAX_EXP == __LDBL_MAX_EXP__,
               "musl's float.h describes another long double than the compiler's");

// The C library's own read of a file descriptor and its errno, declared here
// since musl's headers declare musl's.
#ifdef _WIN32
// The Universal CRT's: standard input in text mode, as its own scanf reads
// it, so that a CR LF is one line break and a Ctrl-Z ends the input.
int _read(int fd, void *buffer, unsigned int count);
int *_errno(void);
#define read_fd(fd, buffer, count) _read(fd, buffer, (unsigned int)(count))
#define errno_of_the_c_library _errno
#else
long read(int fd, void *buffer, unsigned long count);
int *__errno_location(void);
#define read_fd(fd, buffer, count) read(fd, buffer, count)
#define errno_of_the_c_library __errno_location
#endif

// Fills the FILE's buffer with what one read of standard input gives, as
// musl's own __stdio_read does, and hands on the first LENGTH bytes of it.
static size_t read_input(FILE *f, unsigned char *bytes, size_t length)
{
    long got = read_fd(f->fd, f->buf, f->buf_size);
    if (got <= 0) {
        f->flags |= got ? F_ERR : F_EOF;
        return 0;
    }
    f->rpos = f->buf;
    f->rend = f->buf + got;
    size_t given = 0;
    while (given < length && f->rpos < f->rend)
        bytes[given++] = *f->rpos++;
    return given;
}

// Standard input, read only, never locked: the program has one thread.
static unsigned char buffer[BUFSIZ + UNGET];
static FILE input = {
    .buf = buffer + UNGET,
    .buf_size = sizeof buffer - UNGET,
    .fd = 0,
    .flags = F_PERM | F_NOWR,
    .read = read_input,
    .lock = -1,
};

int scanf(const char *restrict format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    int count = vfscanf(&input, format, arguments);
    va_end(arguments);
    return count;
}

// errno is the C library's, so that a range error reads as it would there.
int *___errno_location(void)
{
    return errno_of_the_c_library();
}

// A FILE whose lock is -1 is never locked; these are named, never called.
int __lockfile(FILE *f)
{
    (void)f;
    return 0;
}
void __unlockfile(FILE *f)
{
    (void)f;
}

// Nothing is written through a musl FILE, so nothing needs flushing at exit.
void __stdio_exit_needed(void) {}

// The program never sets a locale: one byte is one character, as in musl's C
// locale, where a byte above 0x7F stands for itself as a code unit. Only the
// wide conversions (%lc, %ls, %l[) call these, which the program does not use;
// musl's own would read the locale through its thread pointer, which is not
// musl's here.
size_t mbrtowc(wchar_t *restrict wc, const char *restrict s, size_t n, mbstate_t *restrict state)
{
    (void)state;
    if (!s)
        return 0;
    if (!n)
        return (size_t)-2;
    wchar_t c = 0xdfff & (signed char)*s;
    if (wc)
        *wc = c;
    return c != 0;
}
int mbsinit(const mbstate_t *state)
{
    (void)state;
    return 1;
}
