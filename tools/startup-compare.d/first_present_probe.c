// Preloaded into both processes tools/startup-compare times (the game and the minimal program):
// the first SDL_RenderPresent to return writes one line on standard output, so each process is
// timed to the moment its first frame is shown, by the same means, whatever it does afterwards.
#define _GNU_SOURCE
#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

void SDL_RenderPresent(SDL_Renderer* renderer) {
    static void (*present)(SDL_Renderer*) = NULL;
    static int said = 0;
    if (!present) *(void**)&present = dlsym(RTLD_NEXT, "SDL_RenderPresent");
    present(renderer);
    if (!said) {
        said = 1;
        static const char line[] = "first frame presented\n";
        ssize_t written = write(STDOUT_FILENO, line, sizeof line - 1);
        (void)written;
    }
}
