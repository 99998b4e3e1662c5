#pragma once
// The drawing service: an SDL renderer on the window, or headless a renderer on an offscreen target
// (SDL's software renderer on a surface, or an OpenGL one on SDL's offscreen video driver when asked
// for). A drawn frame clears to the main camera's background, draws the world's sprite renderers
// (and particles) in sorting order, then the screen-space overlay passes. A window draws every
// frame; headless runs only simulate, and a frame is drawn when it is captured (GrabFrame).
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/render/PixelMemory.h"

namespace engine {

class RenderQueue;
class SpriteBatch;

// A grabbed frame: RGBA bytes, rows from the top of the screen down (the order of an image file).
struct FramePixels {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    struct Pixel {
        std::uint8_t r = 0, g = 0, b = 0, a = 0;
        bool operator==(const Pixel&) const = default;
    };
    // x from the left, y from the top; out of range reads as all zero.
    Pixel At(int x, int y) const;
};

// A texture of the renderer. The handle frees it; once the renderer has been rebuilt (see
// SetOutputSize) or destroyed, old handles hold a dead pointer: compare Generation() first.
using TextureHandle = std::shared_ptr<SDL_Texture>;

class Renderer final : public EngineService {
public:
    explicit Renderer(Engine& engine);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The current engine's renderer, created on first use.
    static Renderer& Current();

    SDL_Renderer* Native() const { return renderer_; }
    // True when drawing into an offscreen target rather than a window.
    bool Offscreen() const { return offscreen_; }
    // SDL's name of the renderer in use ("software", "opengl", "opengles2"...).
    const std::string& Name() const { return name_; }
    // True when the renderer draws in software (SDL's own rasteriser).
    bool Software() const { return software_; }
    // The software renderer's own picture, when it is drawing into it (no render target) and its
    // pixels can take polygons drawn straight (SoftwarePolygons); null otherwise. Whatever SDL has
    // queued is drawn first.
    SDL_Surface* PolygonTarget();
    // World pictures the software renderer keeps stretched to their drawn size.
    std::size_t KeptStretches() const;
    // The drawable size in pixels (the window's, which follows resizes; or the offscreen surface's).
    SDL_Point OutputSize() const;
    int Width() const { return OutputSize().x; }
    int Height() const { return OutputSize().y; }
    // Headless only: rebuilds the offscreen target at this size (1280x720 by default). Textures made
    // before are lost; Texture2D uploads itself again, other holders check Generation().
    void SetOutputSize(int width, int height);
    // New each time an SDL renderer is (re)built, unique across engines of the process.
    std::uint64_t Generation() const { return generation_; }

    // A static RGBA texture (bytes r, g, b, a per pixel) with alpha blending. pitch 0 = width * 4.
    // Empty handle (and a logged error) on failure. `smooth` picks linear over nearest filtering.
    // `format` names another SDL layout of the same 4-byte pixels (the output's own copies fastest).
    TextureHandle CreateTexture(int width, int height, const std::uint8_t* rgba, int pitch = 0,
                                bool smooth = true, std::uint32_t format = SDL_PIXELFORMAT_RGBA32);
    // The same, made to be written in place: lock it once (SDL_LockTexture) and write its pixels
    // there, instead of filling a picture of one's own that the texture then copies.
    TextureHandle CreateStreamingTexture(int width, int height, bool smooth, std::uint32_t format);

    // Screen-space passes drawn after the world, lowest sortingOrder first, equal orders in the order
    // they were added. The draw call gets the SDL renderer; it must leave no clip rectangle, target
    // or draw colour it relies on being kept. Returns an id for RemoveOverlayPass. `coversScreen`,
    // when given, tells whether the pass's first drawing paints every pixel opaquely: when the
    // first pass of a frame without world does, on the offscreen software target (and every pass
    // reports this way), the frame is not cleared first.
    int AddOverlayPass(int sortingOrder, std::function<void(SDL_Renderer*)> draw,
                       std::function<bool()> coversScreen = {});
    void RemoveOverlayPass(int id);
    void SetOverlayPassOrder(int id, int sortingOrder);
    // From within an overlay pass: draws a collected world queue through the main camera (nothing
    // without one). WorldOverlay draws its subtree this way.
    void DrawWorldQueue(RenderQueue& queue);

    // Sorting layers, back to front. "Default" is always there (first unless listed elsewhere);
    // a renderer whose layer is unknown draws in the "Default" layer.
    void SetSortingLayers(std::vector<std::string> namesBackToFront);
    int SortingLayerIndex(const std::string& name) const;

    // Draws one frame now and presents it in a window. The render phase calls this in a window,
    // and headless only while SetDrawEveryFrame is on.
    void RenderFrame();
    // Headless: draw in every frame's render phase too (benchmarks and tests of drawing cost).
    void SetDrawEveryFrame(bool on) { drawEveryFrame_ = on; }
    bool DrawEveryFrame() const { return drawEveryFrame_; }
    // The current frame's pixels: the current state is drawn and read back (in a window into the
    // back buffer, before it is shown, since a presented buffer cannot be read back).
    FramePixels GrabFrame();
    // Writes the last frame as an 8-bit RGBA PNG. False (and a logged error) when it cannot.
    bool SaveScreenshot(const std::string& path);

    // Frames drawn since the renderer was made.
    long long FramesDrawn() const { return framesDrawn_; }

    // Repaint tracking for a frame that starts with a full-screen opaque picture (see
    // AddOverlayPass's coversScreen), on the offscreen software target whose pixels stay from one
    // frame to the next: when the same picture comes again at the same place, only what the frame
    // before drew over it needs the picture again. The interface's drawing reports through these.
    // TakeCover: true for the first drawing of such a frame (the picture); `key` names it, and
    // `restore` receives the rectangles to repaint, or is left empty to repaint it whole.
    bool TakeCover(const void* key, const SDL_Rect& where, std::vector<SDL_Rect>& restore);
    // A drawing over the picture, within these pixels.
    void NoteDrawn(const SDL_Rect& pixels);

private:
    TextureHandle MakeTexture(int width, int height, bool smooth, std::uint32_t format, int access);
    void Build();
    bool BuildForWindow(SDL_Window* window);
    bool BuildOffscreenGl();
    void BuildOffscreenSoftware();
    void Teardown(bool keepVideo = false);
    void DrawScene();
    void DrawOverlayPasses();
    void SortPasses();
    bool FirstPassCoversScreen();

    Engine& engine_;
    SDL_Renderer* renderer_ = nullptr;
    bool Usable() const;

    SDL_Window* window_ = nullptr;     // the application's window drawn into, if any
    SDL_Surface* surface_ = nullptr;   // headless software target
    PixelMemory surfacePixels_;        // its pixels, untouched until something is drawn
    SDL_Window* glWindow_ = nullptr;   // headless OpenGL target: a hidden window of the offscreen driver
    bool ownsVideo_ = false;           // the video subsystem was started for glWindow_
    bool offscreen_ = false, software_ = false, drawEveryFrame_ = false;
    std::string name_;
    int offscreenWidth_ = 1280, offscreenHeight_ = 720;
    std::uint64_t generation_ = 0;
    std::shared_ptr<int> alive_;  // expires when the SDL renderer goes; texture handles watch it
    std::unique_ptr<RenderQueue> queue_;
    std::unique_ptr<SpriteBatch> batch_;
    struct Pass {
        int id;
        int order;
        long long seq;
        std::function<void(SDL_Renderer*)> draw;
        bool removed;
        std::function<bool()> covers;
    };
    std::vector<Pass> passes_;
    std::vector<Pass> pendingPasses_;  // added while the passes were drawing
    bool passesSorted_ = true, drawingPasses_ = false;
    int nextPassId_ = 1;
    long long nextSeq_ = 0;
    std::vector<std::string> sortingLayers_{"Default"};
    int hookId_ = 0;
    long long framesDrawn_ = 0;
    // Repaint tracking: the cover of the last frame and what was drawn over it.
    bool coverPending_ = false, tracking_ = false, lastTracked_ = false;
    const void* coverKey_ = nullptr;
    SDL_Rect coverRect_{0, 0, 0, 0};
    std::uint64_t coverGeneration_ = 0;
    std::vector<SDL_Rect> drawnOver_, drawnOverLast_;
    SDL_Color clearColor_{0, 0, 0, 255};
    void ClearIfUncovered();
};

}  // namespace engine
