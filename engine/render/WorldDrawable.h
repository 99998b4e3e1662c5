#pragma once
// What the renderer draws in the world pass: sprite renderers and particle systems. Found by walking
// the loaded scenes each frame, so only active, enabled components are drawn, in scene order.
#include <string>

namespace engine {

class SpriteBatch;

class WorldDrawable {
public:
    virtual ~WorldDrawable() = default;
    virtual bool ShouldDraw() const = 0;
    virtual const std::string& DrawSortingLayer() const = 0;
    virtual int DrawSortingOrder() const = 0;
    virtual void DrawWorld(SpriteBatch& batch) = 0;
};

}  // namespace engine
