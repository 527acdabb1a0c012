#if __has_feature(address_sanitizer)
/// The message bus, which the window library opens, keeps memory to the end of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif
