// The page loads no formula library: a WebAssembly module has no shared
// libraries, and emscripten's C library leaves dlinfo out. Asking about a
// library fails, as it would for one that never loaded.
#include <dlfcn.h>

extern "C" int dlinfo(void*, int, void*) { return -1; }
