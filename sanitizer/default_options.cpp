// What AddressSanitizer starts with in every program of the sanitizer build; ASAN_OPTIONS
// adds to it and can change it.
//
// intercept_tls_get_addr=0: with it, the runtime (GCC 12's and clang 14's, Debian 12's) guesses
// where each thread-local block of a library loaded at run time lies. glibc allocates that
// block with malloc, so ASan's allocator hands it out, and when the block starts 16 bytes into
// a memory page the runtime reads the 16 bytes before it as a glibc header holding the
// block's start and size. Those bytes are ASan's own chunk header. So at exit LeakSanitizer
// scans a range such as 0x11a8 plus 32 GiB, and its tracer dies on signal 11. libjpeg, which
// Qt's JPEG plugin loads, has such a block. Where the block lands depends on the small
// allocations made before it, and these change with the fonts fontconfig finds on the machine.
// Without the interception LeakSanitizer still sees these blocks: it counts everything the
// dynamic linker allocated as reachable and scans it, so what a library keeps in its
// thread-local variables is still found and never reported as lost.
extern "C" const char *__asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
