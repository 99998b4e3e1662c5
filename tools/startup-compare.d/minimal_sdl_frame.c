// The yardstick for the game's start-up: a process that makes the renderer a headless game run
// draws with (a 1280x720 software renderer on a surface), clears and presents one frame, says so on
// its standard output (the moment tools/startup-compare times) and exits.
#include <SDL.h>
#include <stdio.h>

int main(int argc, char** argv) {
    (void)argc;
    (void)argv;
    if (SDL_Init(0) != 0) return 1;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : NULL;
    if (!renderer) return 1;
    SDL_SetRenderDrawColor(renderer, 32, 48, 74, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    fputs("presented\n", stdout);
    fflush(stdout);
    Uint32 pixel = 0;
    SDL_Rect one = {0, 0, 1, 1};
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    SDL_Quit();
    return pixel == 0;
}
