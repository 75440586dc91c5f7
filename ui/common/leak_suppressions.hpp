#pragma once
// Include in exactly one source of each executable. LeakSanitizer reads
// this at exit: fontconfig keeps a few caches for the life of the process
// that it never frees; they are not ours to fix.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
