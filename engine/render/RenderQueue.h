#pragma once
// The world pass's draw list: every drawable of the loaded scenes (the surviving scene first, then
// the active one, depth first), sorted by sorting layer, then order in layer, then that scene order.
#include <cstddef>
#include <vector>

namespace engine {

class GameObject;
class Renderer;
class SceneManager;
class SpriteBatch;
class WorldDrawable;

class RenderQueue {
public:
    void Collect(SceneManager& scenes, const Renderer& renderer);
    void Draw(SpriteBatch& batch);
    std::size_t Count() const { return items_.size(); }

private:
    void Visit(const GameObject& object, const Renderer& renderer);
    struct Item {
        int layer;
        int order;
        int sequence;
        WorldDrawable* drawable;
    };
    std::vector<Item> items_;
};

}  // namespace engine
