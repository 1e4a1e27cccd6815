// Counts the pictures that a program presents. Preloaded in front of SDL, it passes every SDL_GL_SwapWindow
// on and rewrites the count into the file that BRIMVAST_PRESENT_COUNT names, so that scripts/bench.sh can see
// whether a still screen is drawn again.
#include <SDL.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    using Swap = void (*)(SDL_Window*);
    static const auto next = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    static const char* const path = std::getenv("BRIMVAST_PRESENT_COUNT");
    static long presented = 0;
    next(window);
    ++presented;
    if (!path) return;
    if (std::FILE* file = std::fopen(path, "w")) {
        std::fprintf(file, "%ld\n", presented);
        std::fclose(file);
    }
}
