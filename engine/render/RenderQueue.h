#pragma once
// The world pass's draw list: every drawable of the loaded scenes (the surviving scene first, then
// the active one, depth first), sorted by sorting layer, then order in layer, then that scene order.
// A subtree under an enabled WorldOverlay is left to that overlay, which collects it on its own.
#include <array>
#include <cstddef>
#include <typeinfo>
#include <vector>

namespace engine {

class GameObject;
class Renderer;
class SceneManager;
class SpriteBatch;
class WorldDrawable;
class Component;

class RenderQueue {
public:
    void Collect(SceneManager& scenes, const Renderer& renderer);
    // The drawables of one object and its descendants (a WorldOverlay's subtree), sorted the same way.
    void CollectSubtree(const GameObject& root, const Renderer& renderer);
    void Draw(SpriteBatch& batch);
    std::size_t Count() const { return items_.size(); }

private:
    void Visit(const GameObject& object, const Renderer& renderer);
    struct Kind {
        const std::type_info* type = nullptr;
        bool draws = false;    // a WorldDrawable
        bool overlay = false;  // a WorldOverlay
    };
    // What components of this one's dynamic type are, found once per type: a cast that fails walks
    // the type's bases and compares names, for every component of every object every frame.
    Kind KindOf(const Component& component);
    void Sort();
    struct Item {
        int layer;
        int order;
        int sequence;
        WorldDrawable* drawable;
    };
    std::vector<Item> items_;
    const GameObject* root_ = nullptr;  // the subtree being collected, drawn despite its overlay
    // Kept by type in a fixed table (open addressing): looked up without a search, never grown.
    std::array<Kind, 256> kinds_{};
};

}  // namespace engine
