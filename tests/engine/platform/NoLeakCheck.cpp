// These tests open GL contexts through SDL. Mesa's drivers leak a little when they are unloaded,
// and by then the leak checker can no longer name them to suppress them, so leak checking is off
// in this program; every other sanitizer check stays on.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
