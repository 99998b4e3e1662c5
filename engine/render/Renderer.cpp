#include "engine/render/Renderer.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/SpriteBatch.h"

namespace engine {

FramePixels::Pixel FramePixels::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {};
    size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

Renderer::Renderer(Engine& engine)
    : engine_(engine), queue_(std::make_unique<RenderQueue>()), batch_(std::make_unique<SpriteBatch>()) {
    Build();
    hookId_ = engine_.AddPhaseHook(FramePhase::Render, [this] { RenderFrame(); });
}

Renderer::~Renderer() {
    engine_.RemovePhaseHook(hookId_);
    Teardown();
}

Renderer& Renderer::Current() {
    return Engine::Current().Service<Renderer>();
}

void Renderer::Build() {
    Window* window = engine_.Headless() ? nullptr : Window::Current();
    if (window) {
        renderer_ = SDL_CreateRenderer(window->Native(), -1, SDL_RENDERER_ACCELERATED);
        if (!renderer_) renderer_ = SDL_CreateRenderer(window->Native(), -1, SDL_RENDERER_SOFTWARE);
        if (renderer_)
            window_ = window->Native();
        else
            Debug::LogError(std::string("no renderer for the window, drawing offscreen: ") + SDL_GetError());
    }
    if (!renderer_) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, offscreenWidth_, offscreenHeight_, 32,
                                                  SDL_PIXELFORMAT_ARGB8888);
        if (!surface_)
            throw std::runtime_error(std::string("cannot create the offscreen surface: ") + SDL_GetError());
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        if (!renderer_) {
            SDL_FreeSurface(surface_);
            surface_ = nullptr;
            throw std::runtime_error(std::string("cannot create the offscreen renderer: ") + SDL_GetError());
        }
    }
    SDL_RendererInfo info{};
    software_ =
        surface_ || (SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE));
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    alive_ = std::make_shared<int>(0);
    // Process-wide, so a texture kept from an earlier engine's renderer never looks current.
    static std::uint64_t lastGeneration = 0;
    generation_ = ++lastGeneration;
}

// A window renderer goes with its window; after that nothing may be drawn through it.
bool Renderer::Usable() const {
    if (!renderer_) return false;
    if (surface_) return true;
    Window* w = Window::Current();
    return w && w->Native() == window_;
}

void Renderer::Teardown() {
    alive_.reset();  // textures of this renderer go with it; their handles must not free them again
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = nullptr;
}

SDL_Point Renderer::OutputSize() const {
    if (surface_) return {surface_->w, surface_->h};
    SDL_Point size{0, 0};
    if (Usable()) SDL_GetRendererOutputSize(renderer_, &size.x, &size.y);
    return size;
}

void Renderer::SetOutputSize(int width, int height) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("the output size must be positive");
    if (!surface_) {
        Debug::LogWarning("the output size of a window follows the window");
        return;
    }
    if (width == surface_->w && height == surface_->h) return;
    offscreenWidth_ = width;
    offscreenHeight_ = height;
    Teardown();
    Build();
}

TextureHandle Renderer::CreateTexture(int width, int height, const std::uint8_t* rgba, int pitch,
                                      bool smooth) {
    if (!Usable() || width <= 0 || height <= 0) return {};
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) {
        Debug::LogError(std::string("cannot create a texture: ") + SDL_GetError());
        return {};
    }
    if (rgba) SDL_UpdateTexture(texture, nullptr, rgba, pitch > 0 ? pitch : width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    std::weak_ptr<int> alive = alive_;
    return TextureHandle(texture, [alive](SDL_Texture* t) {
        if (!alive.expired()) SDL_DestroyTexture(t);
    });
}

int Renderer::AddOverlayPass(int sortingOrder, std::function<void(SDL_Renderer*)> draw) {
    int id = nextPassId_++;
    (drawingPasses_ ? pendingPasses_ : passes_)
        .push_back(Pass{id, sortingOrder, nextSeq_++, std::move(draw), false});
    passesSorted_ = false;
    return id;
}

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
                p.order = sortingOrder;
                passesSorted_ = false;
            }
}

void Renderer::SetSortingLayers(std::vector<std::string> namesBackToFront) {
    if (std::find(namesBackToFront.begin(), namesBackToFront.end(), "Default") == namesBackToFront.end())
        namesBackToFront.insert(namesBackToFront.begin(), "Default");
    sortingLayers_ = std::move(namesBackToFront);
}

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
    auto byte = [](float v) { return static_cast<Uint8>(Mathf::Clamp01(v) * 255.0f + 0.5f); };
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, byte(bg.r), byte(bg.g), byte(bg.b), 255);
    SDL_RenderClear(renderer_);
    if (camera) {
        queue_->Collect(engine_.Scenes(), *this);
        batch_->Begin(renderer_, camera->WorldToPixels(), software_);
        queue_->Draw(*batch_);
    }
    DrawOverlayPasses();
}

void Renderer::DrawOverlayPasses() {
    if (!passesSorted_) {
        std::sort(passes_.begin(), passes_.end(), [](const Pass& x, const Pass& y) {
            return x.order != y.order ? x.order < y.order : x.seq < y.seq;
        });
        passesSorted_ = true;
    }
    // A pass may add or remove passes: additions wait for the next frame, removals take effect now.
    drawingPasses_ = true;
    for (auto& pass : passes_) {
        if (pass.removed) continue;
        try {
            pass.draw(renderer_);
        } catch (const std::exception& e) {
            Debug::LogError(std::string("overlay pass failed: ") + e.what());
        }
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    drawingPasses_ = false;
    std::erase_if(passes_, [](const Pass& p) { return p.removed; });
    for (auto& p : pendingPasses_) passes_.push_back(std::move(p));
    pendingPasses_.clear();
}

void Renderer::RenderFrame() {
    if (!Usable()) return;
    DrawScene();
    if (!surface_) SDL_RenderPresent(renderer_);
    ++framesDrawn_;
}

FramePixels Renderer::GrabFrame() {
    FramePixels frame;
    if (!Usable()) return frame;
    if (!surface_) DrawScene();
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
    FramePixels frame = GrabFrame();
    std::string error = frame.width > 0 ? "" : "no frame";
    if (frame.width > 0 && PngFile::Write(path, frame.width, frame.height, frame.rgba, error)) return true;
    Debug::LogError("cannot save the screenshot " + path + ": " + error);
    return false;
}

}  // namespace engine
