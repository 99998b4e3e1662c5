#pragma once
// World pictures stretched once to the size they are drawn at, for the software renderer: there a
// scaled copy is stretched again every frame (and a blended one through a temporary picture),
// while a picture kept at its drawn size is copied pixel for pixel, without blending when opaque.
// A stretch is kept from the second pass in a row that draws it at the same size, so a picture
// whose size changes every frame (a pulse, a zoom) is drawn scaled as before and costs no copy.
// The copy is made by the renderer itself, so it shows the very pixels a scaled copy would. The
// tint is baked into it (colour and alpha): a tinted software blit costs per pixel several times a
// plain copy, so a kept copy is drawn untinted. Its pixels can be read (Pixels), so that its opaque
// parts are copied row by row without going through the renderer, whose copies are kept in one
// blend mode: SDL remaps a picture drawn in another mode than the last, which allocates.
#include <SDL.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Texture2D;

class ScaledCopies {
public:
    ScaledCopies() { copies_.reserve(kMostCopies); }
    ScaledCopies(const ScaledCopies&) = delete;
    ScaledCopies& operator=(const ScaledCopies&) = delete;
    // The copies belong to their renderer, which destroys them with itself.
    ~ScaledCopies() = default;

    // Starts a drawing pass; copies no pass has used for a while are dropped.
    void BeginPass();
    // Where a copy is opaque once tinted, in its own pixels: what shows there needs no blending.
    struct Opacity {
        SDL_Rect translucent{0, 0, 0, 0};  // around every pixel that is not opaque; empty: none
        int bandTop = 0, bandRows = 0;     // the longest run of rows with only opaque pixels
    };
    // The part `src` of the source's texture `native` stretched to width x height and tinted, or
    // null when there is none yet (draw it scaled).
    SDL_Texture* Find(SDL_Renderer* renderer, SDL_Texture* native, const std::shared_ptr<Texture2D>& source,
                      const SDL_Rect& src, int width, int height, SDL_Color tint, Opacity& opacity);
    // The pixels of a copy Find returned (ARGB, rows from the top), valid while the copy is kept.
    struct Pixels {
        const std::uint8_t* data = nullptr;
        int pitch = 0;
    };
    static Pixels PixelsOf(SDL_Texture* copy);
    // Destroys every copy; call while their renderer is still there.
    void Clear();
    std::size_t Count() const { return copies_.size(); }

private:
    struct Key {
        const Texture2D* source;
        std::uint64_t version;
        SDL_Rect src;
        int width, height;
        SDL_Color tint;
        bool operator==(const Key& o) const {
            return source == o.source && version == o.version && SDL_RectEquals(&src, &o.src) &&
                   width == o.width && height == o.height && tint.r == o.tint.r && tint.g == o.tint.g &&
                   tint.b == o.tint.b && tint.a == o.tint.a;
        }
    };
    struct Copy {
        Key key;
        std::weak_ptr<Texture2D> source;  // a new picture at a freed one's address is not this one
        SDL_Texture* texture = nullptr;
        Opacity opacity;
        long long lastPass = 0;
    };
    // Stretches asked for once, waiting for a second pass in a row: a fixed ring, so a picture
    // that changes size every frame allocates nothing.
    struct Asked {
        Key key{};
        long long pass = -1;
    };

    SDL_Texture* Make(SDL_Renderer* renderer, SDL_Texture* native, const Key& key, Opacity& opacity);
    void Drop(std::size_t index);
    bool AskedLastPass(const Key& key);

    // Few enough to search in a line, most told apart by their first field; the room is taken at
    // the start, so keeping a copy allocates nothing.
    static constexpr std::size_t kMostCopies = 512;
    static constexpr int kWidestCopy = 4096;  // a wider stretch is drawn scaled
    std::vector<Copy> copies_;
    std::array<Asked, 256> asked_{};
    std::size_t nextAsked_ = 0;
    long long pass_ = 0;
    long long pixels_ = 0;  // held by the copies, capped
};

}  // namespace engine
