#pragma once
// SDL's renderers clamp texture coordinates, so a repeated or scrolled texture is drawn in pieces:
// along one axis the texture coordinate runs linearly from t0 (at s = 0) to t1 (at s = 1), and each
// piece covers one whole-number cell of it.

namespace engine {

struct RepeatPiece {
    float s0, s1;  // part of the quad, 0..1
    float f0, f1;  // matching part of one repeat of the texture, 0..1
};

class TextureRepeat {
public:
    static constexpr int kMaxPieces = 64;
    // Writes the pieces in order of s and returns their count (at most kMaxPieces; past that the
    // rest of the quad stays empty rather than cost thousands of quads).
    static int Split(float t0, float t1, RepeatPiece (&out)[kMaxPieces]);
};

}  // namespace engine
