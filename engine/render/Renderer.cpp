/*
 * Owns the SDL renderer and draws frames with it, into a window, a hidden OpenGL window or a plain
 * memory surface. Build picks one of the three and Teardown undoes it, and a resize runs both.
 * RenderFrame, GrabFrame and SaveScreenshot share DrawScene, which clears, draws the world queue
 * through the batch and then runs the overlay passes in order. Between them, DrawScene, TakeCover
 * and NoteDrawn track a full-screen picture from frame to frame, so that an unchanged one can be
 * repaired in patches.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/RendererChoice.h"
#include "engine/render/SoftwarePolygons.h"
#include "engine/render/SpriteBatch.h"

namespace engine {

FramePixels::Pixel FramePixels::At(int x, int y) const {
    // Coordinates outside the frame give a default Pixel instead of reading past the buffer.
    if (x < 0 || y < 0 || x >= width || y >= height) return {};
    // Four bytes per pixel, row by row: in a frame 10 wide, (3, 2) starts at (2 * 10 + 3) * 4 =
    // 92.
    size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

Renderer::Renderer(Engine& engine)
    : engine_(engine), queue_(std::make_unique<RenderQueue>()), batch_(std::make_unique<SpriteBatch>()) {
    // Built before the hook is added, so the render phase does not run without a renderer.
    Build();
    hookId_ = engine_.AddPhaseHook(FramePhase::Render, [this] {
        // Headless frames only simulate: nobody sees them unless they are captured.
        if (!offscreen_ || drawEveryFrame_) RenderFrame();
    });
}

Renderer::~Renderer() {
    // The hook captures this object, so it goes before anything it would use.
    engine_.RemovePhaseHook(hookId_);
    Teardown();
}

Renderer& Renderer::Current() {
    return Engine::Current().Service<Renderer>();
}

namespace {

bool WantsGl(const std::string& name) { return name == "opengl" || name == "opengles2"; }

// The index of SDL's render driver of that name, or -1.
int DriverIndex(const std::string& name) {
    for (int i = 0, n = SDL_GetNumRenderDrivers(); i < n; ++i) {
        SDL_RendererInfo info{};
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && info.name && name == info.name) return i;
    }
    // SDL_CreateRenderer reads -1 as "take the first that fits", so callers test for it before
    // passing the index on.
    return -1;
}

}  // namespace

// The software renderer for a window, presenting the window surface itself: SDL would otherwise
// present it through a texture of a GL renderer of its own, which on a software GL costs more than
// the drawing. SDL_FRAMEBUFFER_ACCELERATION set in the environment still decides.
static SDL_Renderer* SoftwareForWindow(SDL_Window* window) {
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// Tries the configured renderer, then an accelerated one, then software. False means that all of
// them failed, and window_ is then left unset.
bool Renderer::BuildForWindow(SDL_Window* window) {
    const std::string& wanted = engine_.Config().renderer;
    std::string why;
    if (!wanted.empty()) {
        int index = DriverIndex(wanted);
        // An unknown name leaves renderer_ null, so it ends in the same fallback as a driver that
        // SDL fails to start.
        if (index >= 0)
            renderer_ = wanted == "software" ? SoftwareForWindow(window) : SDL_CreateRenderer(window, index, 0);
        if (renderer_) why = "asked for";
        if (!renderer_)
            Debug::LogError("no " + wanted + " renderer for the window, taking the best available: " +
                            (index < 0 ? std::string("not built into SDL") : std::string(SDL_GetError())));
    }
    // A renderer obtained by name skips this block, so a configured "opengl" is kept even where it
    // draws on the processor.
    if (!renderer_) {
        // The best the machine offers: the accelerated one, unless its GL draws on the processor.
        renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
        SDL_RendererInfo info{};
        if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && info.name && WantsGl(info.name)) {
            const std::string gl = CurrentGlRenderer();
            if (IsSoftwareGl(gl)) {
                // SDL allows one renderer per window, so this one must go before the software
                // renderer can be created.
                SDL_DestroyRenderer(renderer_);
                renderer_ = nullptr;
                why = "OpenGL here is " + gl + ", which draws on the processor: software, presenting the window surface";
            } else {
                why = "OpenGL on " + (gl.empty() ? std::string("an unnamed GL") : gl);
            }
        } else if (renderer_) {
            why = "the best available";
        } else {
            why = std::string("no accelerated renderer: ") + SDL_GetError();
        }
    }
    if (!renderer_) renderer_ = SoftwareForWindow(window);
    if (!renderer_) {
        Debug::LogError(std::string("no renderer for the window, drawing offscreen: ") + SDL_GetError());
        return false;
    }
    SDL_RendererInfo info{};
    const std::string name = SDL_GetRendererInfo(renderer_, &info) == 0 && info.name ? info.name : "unknown";
    Debug::Log("renderer for the window: " + name + " (" + why + ")");
    window_ = window;
    return true;
}

// A hidden window of SDL's offscreen video driver, which gives OpenGL through EGL (Mesa's software
// GL where there is no graphics card). False, with the reason logged, where that cannot be had.
bool Renderer::BuildOffscreenGl() {
    const std::string& wanted = engine_.Config().renderer;
    // Undoes whatever was reached so far, the window before the video subsystem, and returns false
    // so that a step can end with "return fail(...)". The reason arrives as a string copy, so the
    // SDL calls made here cannot overwrite it.
    auto fail = [&](const std::string& why) {
        Debug::LogError("no offscreen " + wanted + " renderer, drawing in software: " + why);
        if (glWindow_) SDL_DestroyWindow(glWindow_);
        glWindow_ = nullptr;
        if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        ownsVideo_ = false;
        return false;
    };
    if (ownsVideo_) {
        // Rebuilt at another size: the driver is still up.
    } else if (SDL_WasInit(SDL_INIT_VIDEO)) {
        const char* driver = SDL_GetCurrentVideoDriver();
        if (!driver || std::string(driver) != "offscreen")
            return fail(std::string("video already runs on the ") + (driver ? driver : "unknown") + " driver");
        // SDL counts initialisations, so this takes a share of the running driver, and the later
        // quit gives back that share without stopping video for its other users.
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail(SDL_GetError());
    } else {
        // Over SDL_VIDEODRIVER too: a headless run never opens a display.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // The result is kept so that the hint is reset on failure too, and the override does not
        // reach later video starts.
        int started = SDL_InitSubSystem(SDL_INIT_VIDEO);
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (started != 0) return fail(SDL_GetError());
    }
    // From here on fail() and Teardown give the subsystem back.
    ownsVideo_ = true;
    glWindow_ = SDL_CreateWindow("offscreen", 0, 0, offscreenWidth_, offscreenHeight_,
                                 SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    if (!glWindow_) return fail(SDL_GetError());
    int index = DriverIndex(wanted);
    if (index < 0) return fail("not built into SDL");
    renderer_ = SDL_CreateRenderer(glWindow_, index, SDL_RENDERER_ACCELERATED);
    if (!renderer_) return fail(SDL_GetError());
    return true;
}

void Renderer::BuildOffscreenSoftware() {
    // Four bytes per ARGB8888 pixel: 640 by 480 has a pitch of 2560 and takes 1,228,800 bytes.
    const int pitch = offscreenWidth_ * 4;
    surfacePixels_ = PixelMemory(static_cast<std::size_t>(pitch) * static_cast<std::size_t>(offscreenHeight_));
    if (!surfacePixels_) throw std::runtime_error("cannot create the offscreen surface: out of memory");
    // The surface borrows this memory and SDL does not free it, so surfacePixels_ must outlive
    // surface_.
    surface_ = SDL_CreateRGBSurfaceWithFormatFrom(surfacePixels_.Data(), offscreenWidth_, offscreenHeight_, 32, pitch,
                                                  SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        surfacePixels_ = PixelMemory();
        throw std::runtime_error(std::string("cannot create the offscreen surface: ") + SDL_GetError());
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        // Undone in reverse, leaving surface_ null: other methods take a non-null surface_ as the
        // sign of the offscreen software renderer.
        SDL_FreeSurface(surface_);
        surface_ = nullptr;
        surfacePixels_ = PixelMemory();
        throw std::runtime_error(std::string("cannot create the offscreen renderer: ") + SDL_GetError());
    }
}

void Renderer::Build() {
    Window* window = engine_.Headless() ? nullptr : Window::Current();
    if (!window || !BuildForWindow(window->Native())) {
        offscreen_ = true;
        // OpenGL is tried offscreen only when the configuration names it, and a failure there ends
        // in the software surface.
        if (!WantsGl(engine_.Config().renderer) || !BuildOffscreenGl()) BuildOffscreenSoftware();
    }
    SDL_RendererInfo info{};
    bool known = SDL_GetRendererInfo(renderer_, &info) == 0;
    std::string name = known && info.name ? info.name : "unknown";
    // A window renderer can be a software one as well, which only its flags tell.
    software_ = surface_ || (known && (info.flags & SDL_RENDERER_SOFTWARE));
    // Logged when the name changes, so rebuilding at another size does not repeat the line.
    if (name != name_) Debug::Log("renderer: " + name + (offscreen_ ? " (offscreen)" : ""));
    name_ = name;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    // The offscreen surface starts zeroed, and a drawn frame clears or covers it first: cleared
    // now, a run that captures nothing would write its every pixel for nothing.
    if (!surface_) SDL_RenderClear(renderer_);
    // Each build has a new token. Handles from an earlier build watch the old, expired one.
    alive_ = std::make_shared<int>(0);
    // Process-wide, so a texture kept from an earlier engine's renderer never looks current.
    static std::uint64_t lastGeneration = 0;
    // Counting starts at 1, so no renderer ever has generation 0.
    generation_ = ++lastGeneration;
}

// A window renderer goes with its window; after that nothing may be drawn through it.
bool Renderer::Usable() const {
    if (!renderer_) return false;
    if (offscreen_) return true;
    Window* w = Window::Current();
    // Fails when the window is gone and also when another one has taken its place.
    return w && w->Native() == window_;
}

// Gives the surface whose pixels may be written directly, or null when polygons have to go through
// SDL. With a render target set, drawing belongs in that texture and not in the surface.
SDL_Surface* Renderer::PolygonTarget() {
    if (!software_ || !Usable() || SDL_GetRenderTarget(renderer_)) return nullptr;
    SDL_Surface* target = surface_ ? surface_ : (window_ ? SDL_GetWindowSurface(window_) : nullptr);
    if (!CanDrawPolygonsInto(target)) return nullptr;
    // SDL queues its drawing. What was queued earlier has to land first, or it would later paint
    // over the pixels written directly.
    SDL_RenderFlush(renderer_);
    return target;
}

std::size_t Renderer::KeptStretches() const { return batch_->KeptCopies(); }

void Renderer::Teardown(bool keepVideo) {
    alive_.reset();  // textures of this renderer go with it; their handles must not free them again
    // The batch lives on across rebuilds, so it must let go of copies tied to the renderer being
    // destroyed.
    if (renderer_) batch_->DropCopies();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = nullptr;
    surfacePixels_ = PixelMemory();  // after the surface that pointed into it
    if (glWindow_) SDL_DestroyWindow(glWindow_);
    glWindow_ = nullptr;
    // When video is kept, ownsVideo_ stays set, which tells BuildOffscreenGl that the driver is
    // already up.
    if (ownsVideo_ && !keepVideo) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        ownsVideo_ = false;
    }
}

// A window that can no longer be used gives 0 by 0.
SDL_Point Renderer::OutputSize() const {
    if (surface_) return {surface_->w, surface_->h};
    if (glWindow_) return {offscreenWidth_, offscreenHeight_};
    SDL_Point size{0, 0};
    if (Usable()) SDL_GetRendererOutputSize(renderer_, &size.x, &size.y);
    return size;
}

void Renderer::SetOutputSize(int width, int height) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("the output size must be positive");
    if (!offscreen_) {
        Debug::LogWarning("the output size of a window follows the window");
        return;
    }
    // An unchanged size still rebuilds when an earlier build threw and left no renderer.
    if (width == offscreenWidth_ && height == offscreenHeight_ && renderer_) return;
    offscreenWidth_ = width;
    offscreenHeight_ = height;
    // Textures made so far are lost with the old renderer, and the new generation number lets
    // their holders notice.
    Teardown(true);
    Build();
}

TextureHandle Renderer::CreateTexture(int width, int height, const std::uint8_t* rgba, int pitch,
                                      bool smooth, std::uint32_t format) {
    TextureHandle texture = MakeTexture(width, height, smooth, format, SDL_TEXTUREACCESS_STATIC);
    // A pitch of zero or less means tightly packed rows: 16 pixels wide gives 64 bytes. Without
    // pixel data the texture is created but not filled.
    if (texture && rgba) SDL_UpdateTexture(texture.get(), nullptr, rgba, pitch > 0 ? pitch : width * 4);
    return texture;
}

TextureHandle Renderer::CreateStreamingTexture(int width, int height, bool smooth, std::uint32_t format) {
    return MakeTexture(width, height, smooth, format, SDL_TEXTUREACCESS_STREAMING);
}

TextureHandle Renderer::MakeTexture(int width, int height, bool smooth, std::uint32_t format, int access) {
    // An empty handle is the answer for a bad size or an unusable renderer as well as for an SDL
    // failure, so callers have one case to test.
    if (!Usable() || width <= 0 || height <= 0) return {};
    SDL_Texture* texture = SDL_CreateTexture(renderer_, format, access, width, height);
    if (!texture) {
        Debug::LogError(std::string("cannot create a texture: ") + SDL_GetError());
        return {};
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    std::weak_ptr<int> alive = alive_;
    // The deleter holds the token and not this object, so a handle may be released after the
    // renderer is gone.
    return TextureHandle(texture, [alive](SDL_Texture* t) {
        if (!alive.expired()) SDL_DestroyTexture(t);
    });
}

int Renderer::AddOverlayPass(int sortingOrder, std::function<void(SDL_Renderer*)> draw,
                             std::function<bool()> coversScreen) {
    // A pass added while passes are being drawn waits in the pending list, since growing passes_
    // would invalidate the loop running over it.
    int id = nextPassId_++;
    (drawingPasses_ ? pendingPasses_ : passes_)
        .push_back(Pass{id, sortingOrder, nextSeq_++, std::move(draw), false, std::move(coversScreen)});
    // Cleared for a pending pass too: it is appended after the drawing and gets its place at the
    // next sort.
    passesSorted_ = false;
    return id;
}

// Marks first and erases only outside the drawing loop, because erasing there would shift the
// passes under it and could destroy the function being run. An unknown id does nothing.
void Renderer::RemoveOverlayPass(int id) {
    for (auto& p : passes_)
        if (p.id == id) p.removed = true;
    std::erase_if(pendingPasses_, [id](const Pass& p) { return p.id == id; });
    if (!drawingPasses_) std::erase_if(passes_, [](const Pass& p) { return p.removed; });
}

void Renderer::SetOverlayPassOrder(int id, int sortingOrder) {
    for (auto* list : {&passes_, &pendingPasses_})
        for (auto& p : *list)
            if (p.id == id && p.order != sortingOrder) {
                // A change made while passes are drawn shows from the next sort, as the running
                // loop keeps its order.
                p.order = sortingOrder;
                passesSorted_ = false;
            }
}

// Draws a separately collected queue with the main camera. It reuses the batch of the world pass,
// which DrawScene has finished with before the overlay passes run.
void Renderer::DrawWorldQueue(RenderQueue& queue) {
    Camera* camera = Camera::Main();
    if (!camera || !Usable() || queue.Count() == 0) return;
    batch_->Begin(renderer_, camera->WorldToPixels(), software_, software_ ? PolygonTarget() : nullptr);
    queue.Draw(*batch_);
}

// Makes sure "Default" exists, at the very back if it was not listed: {"Back", "Front"} becomes
// {"Default", "Back", "Front"}.
void Renderer::SetSortingLayers(std::vector<std::string> namesBackToFront) {
    if (std::find(namesBackToFront.begin(), namesBackToFront.end(), "Default") == namesBackToFront.end())
        namesBackToFront.insert(namesBackToFront.begin(), "Default");
    sortingLayers_ = std::move(namesBackToFront);
}

// An unlisted name sorts with "Default": with {"Back", "Default", "Front"}, an unknown layer gets
// 1.
int Renderer::SortingLayerIndex(const std::string& name) const {
    int fallback = 0;
    for (size_t i = 0; i < sortingLayers_.size(); ++i) {
        if (sortingLayers_[i] == name) return static_cast<int>(i);
        if (sortingLayers_[i] == "Default") fallback = static_cast<int>(i);
    }
    return fallback;
}

void Renderer::DrawScene() {
    Camera* camera = Camera::Main();
    Color bg = camera ? camera->backgroundColor : Color::Black();
    // Rounds to the nearest step after clamping: 0.5 gives 127.5 + 0.5 = 128, and 1 gives 255.
    auto byte = [](float v) { return static_cast<Uint8>(Mathf::Clamp01(v) * 255.0f + 0.5f); };
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, byte(bg.r), byte(bg.g), byte(bg.b), 255);
    clearColor_ = {byte(bg.r), byte(bg.g), byte(bg.b), 255};
    // Without a camera the queue keeps its previous items, which is why the test for a world below
    // asks for the camera first.
    if (camera) queue_->Collect(engine_.Scenes(), *this);
    // A full-screen opaque picture under everything (a loading screen) paints every pixel anyway.
    bool world = camera && queue_->Count() > 0;
    // Only the offscreen surface surely keeps its pixels, and only canvases report what they draw.
    bool covered = !world && surface_ &&
                   std::all_of(passes_.begin(), passes_.end(), [](const Pass& p) { return p.removed || p.covers; }) &&
                   FirstPassCoversScreen();
    // On the software renderer the world pass clears as it first draws: a backdrop copied over
    // every pixel makes the clear moot.
    const bool worldClears = world && software_;
    // One of three does the clearing: a promised cover makes it unnecessary, the batch does it for
    // a software world, and in other cases it happens here.
    if (!covered && !worldClears) SDL_RenderClear(renderer_);
    coverPending_ = covered;
    // A frame without a promised cover breaks the chain, since last frame's rectangles no longer
    // describe what lies over the picture.
    if (!coverPending_) lastTracked_ = false;
    tracking_ = false;
    if (world) {
        batch_->Begin(renderer_, camera->WorldToPixels(), software_, software_ ? PolygonTarget() : nullptr);
        if (worldClears) batch_->ClearBeforeDrawing(clearColor_);
        queue_->Draw(*batch_);
        // Catches a queue whose drawables never triggered the batch's clear, so the overlays do
        // not start on old pixels.
        batch_->ClearIfPending();
    }
    DrawOverlayPasses();
    ClearIfUncovered();  // the picture said it would cover the screen, and drew nothing
    // Tracked when the cover was drawn this frame; otherwise the next cover is painted whole.
    lastTracked_ = tracking_;
    tracking_ = coverPending_ = false;
    // This frame's rectangles become the list that the next TakeCover hands out. The older list
    // left in drawnOver_ is emptied there before it is used again.
    std::swap(drawnOverLast_, drawnOver_);
}

// Called by a pass about to paint the full-screen picture it promised; false means no cover is
// awaited. If frame 1 covers with a key and {10, 10, 50, 20} is then noted as drawn, frame 2 with
// the same key and place gets that rectangle in restore, the patch where the old picture is
// hidden. Another key, place or renderer generation leaves restore empty, and the picture is
// painted whole.
bool Renderer::TakeCover(const void* key, const SDL_Rect& where, std::vector<SDL_Rect>& restore) {
    restore.clear();
    if (!coverPending_) return false;
    // Only the first caller in a frame can take the cover.
    coverPending_ = false;
    bool same = lastTracked_ && key == coverKey_ && coverGeneration_ == generation_ &&
                SDL_RectEquals(&where, &coverRect_);
    if (same) restore = drawnOverLast_;
    coverKey_ = key;
    coverRect_ = where;
    coverGeneration_ = generation_;
    drawnOver_.clear();
    tracking_ = true;
    return true;
}

void Renderer::ClearIfUncovered() {
    if (!coverPending_) return;
    coverPending_ = false;
    SDL_RenderSetClipRect(renderer_, nullptr);
    // The colour is taken from clearColor_, as a pass may have changed the draw colour since
    // DrawScene set it.
    SDL_SetRenderDrawColor(renderer_, clearColor_.r, clearColor_.g, clearColor_.b, 255);
    SDL_RenderClear(renderer_);
}

// Has to be called before the pixels are drawn, because the clear it may trigger would wipe them.
void Renderer::NoteDrawn(const SDL_Rect& pixels) {
    ClearIfUncovered();  // something else came first: the frame needs its clear, and is not tracked
    if (!tracking_ || pixels.w <= 0 || pixels.h <= 0) return;
    // A busy screen merges into one rectangle rather than growing the list.
    constexpr size_t kMostRects = 64;
    // The 65th rectangle finds 64 stored and folds them all into their bounding box, after which
    // the list grows again from one. {0, 0, 10, 10} and {90, 0, 10, 10} give {0, 0, 100, 10}: more
    // to restore than was drawn, but nothing missed.
    if (drawnOver_.size() < kMostRects) {
        drawnOver_.push_back(pixels);
        return;
    }
    SDL_Rect all = drawnOver_.front();
    for (const SDL_Rect& r : drawnOver_) SDL_UnionRect(&all, &r, &all);
    SDL_UnionRect(&all, &pixels, &all);
    drawnOver_.assign(1, all);
}

// Equal orders keep the order in which the passes were added, as seq is unique. The flag saves
// sorting in frames where nothing changed.
void Renderer::SortPasses() {
    if (passesSorted_) return;
    std::sort(passes_.begin(), passes_.end(), [](const Pass& x, const Pass& y) {
        return x.order != y.order ? x.order < y.order : x.seq < y.seq;
    });
    passesSorted_ = true;
}

// Asks the backmost pass that is not removed, and no other, since a later one may lie over things
// already drawn. A pass that throws counts as not covering, so the frame gets its ordinary clear.
bool Renderer::FirstPassCoversScreen() {
    SortPasses();
    for (auto& pass : passes_) {
        if (pass.removed) continue;
        try {
            return pass.covers && pass.covers();
        } catch (const std::exception& e) {
            Debug::LogError(std::string("overlay pass failed: ") + e.what());
            return false;
        }
    }
    return false;
}

void Renderer::DrawOverlayPasses() {
    SortPasses();
    // A pass may add or remove passes: additions wait for the next frame, removals take effect now.
    drawingPasses_ = true;
    for (auto& pass : passes_) {
        if (pass.removed) continue;
        try {
            // A pass that throws a standard exception is logged and the remaining ones still draw.
            pass.draw(renderer_);
        } catch (const std::exception& e) {
            Debug::LogError(std::string("overlay pass failed: ") + e.what());
        }
        // Reset after failed passes too, so the next one does not inherit a clip, target or blend
        // mode.
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    drawingPasses_ = false;
    // Marked passes can go now that the loop is over, and the pending ones join for the next
    // frame.
    std::erase_if(passes_, [](const Pass& p) { return p.removed; });
    for (auto& p : pendingPasses_) passes_.push_back(std::move(p));
    pendingPasses_.clear();
}

void Renderer::RenderFrame() {
    if (!Usable()) return;
    DrawScene();
    if (!offscreen_) SDL_RenderPresent(renderer_);
    // Counts frames drawn here. Captures draw the scene as well but are not counted.
    ++framesDrawn_;
}

// Draws the scene anew, since a window's back buffer cannot be relied on after it was presented.
// Any failure gives a frame of width 0, which SaveScreenshot tests for.
FramePixels Renderer::GrabFrame() {
    FramePixels frame;
    if (!Usable()) return frame;
    DrawScene();
    SDL_Point size = OutputSize();
    frame.width = size.x;
    frame.height = size.y;
    frame.rgba.assign(static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 4, 0);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, frame.rgba.data(), size.x * 4) !=
        0) {
        Debug::LogError(std::string("cannot read the frame: ") + SDL_GetError());
        return {};
    }
    return frame;
}

bool Renderer::SaveScreenshot(const std::string& path) {
    std::string error;
    // On a little-endian machine an ARGB8888 pixel lies in memory as blue, green, red, alpha,
    // which is the Bgra order passed to the writer.
    if (surface_ && Usable() && SDL_BYTEORDER == SDL_LIL_ENDIAN && surface_->format->format == SDL_PIXELFORMAT_ARGB8888) {
        // The offscreen picture is written from where it lies, not read back into a copy first.
        DrawScene();
        // Without the flush, drawing still queued in SDL would be missing from the surface's
        // pixels.
        SDL_RenderFlush(renderer_);
        if (PngFile::Write(path, surface_->w, surface_->h, static_cast<const std::uint8_t*>(surface_->pixels),
                           static_cast<std::size_t>(surface_->pitch), PngFile::Order::Bgra, error))
            return true;
        Debug::LogError("cannot save the screenshot " + path + ": " + error);
        return false;
    }
    FramePixels frame = GrabFrame();
    // Set beforehand because a missing frame skips the write, which would otherwise supply the
    // reason.
    error = frame.width > 0 ? "" : "no frame";
    if (frame.width > 0 && PngFile::Write(path, frame.width, frame.height, frame.rgba, error)) return true;
    Debug::LogError("cannot save the screenshot " + path + ": " + error);
    return false;
}

}  // namespace engine
