// Linked into the game and the tests in sanitizer builds only.
//
// SDL loads system libraries as it runs (the GL driver for the renderer probe, D-Bus) and unloads them
// when it quits. LeakSanitizer then reports what those libraries still held in their globals, under
// frames it cannot name any more, so no suppression could match them. Keeping every library mapped
// until the process ends lets the check see those globals and name the frames; the list below then
// suppresses exactly those system libraries, never the game's own code.

extern "C" int dlclose(void* /*library*/) {
    return 0;
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
