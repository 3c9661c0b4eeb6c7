// The OpenGL driver never frees some of its memory. It is kept loaded, so that the leak check can tell it from ours.
#ifdef __SANITIZE_ADDRESS__

extern "C" int dlclose(void*) {
    return 0;
}

extern "C" const char* __lsan_default_suppressions() {
    // GLib drops its first table of names on purpose when it outgrows it, and no deeper frame tells that block apart.
    return "leak:_dri.so\nleak:libEGL_mesa\nleak:libLLVM\nleak:^g_malloc$\n";
}

#endif
