// The yardstick for the game's start-up in a window: a process that opens a 1280x720 window, makes
// the renderer SDL gives it by default, clears and presents one frame, says so on its standard
// output (the moment tools/startup-compare times) and exits.
#include <SDL.h>
#include <stdio.h>

int main(int argc, char** argv) {
    (void)argc;
    (void)argv;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("minimal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : NULL;
    if (!renderer) return 1;
    SDL_SetRenderDrawColor(renderer, 32, 48, 74, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    fputs("presented\n", stdout);
    fflush(stdout);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
