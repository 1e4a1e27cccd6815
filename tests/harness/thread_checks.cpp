// What ThreadSanitizer is not to report in the tests. The libraries named here are built without it, so it
// sees some of their memory accesses (through the string and memory functions) but not all of their own
// ordering between threads: the loopback server's worker threads, and the software renderer's threads that
// draw the screenshots. Reports inside them are not about the code under test.
#if defined(__SANITIZE_THREAD__)
extern "C" const char* __tsan_default_suppressions() {
    return "race:libcpp-httplib.so\n"
           "race:swrast_dri.so\n";
}
#endif
