#pragma once
// Lifts the world pictures of its object and everything below it out of the world pass: they are
// drawn through the main camera as one overlay pass at `sortingOrder`, among the canvases (higher
// on top, equal orders in the order they were enabled), sorted among themselves as the world pass
// sorts. While disabled or inactive the subtree draws in the world pass as usual. It takes no
// touches: a canvas below it still receives them.
#include <memory>

#include "engine/core/Behaviour.h"

namespace engine {

class RenderQueue;

class WorldOverlay final : public Behaviour {
public:
    WorldOverlay();
    ~WorldOverlay() override;
    WorldOverlay(const WorldOverlay&) = delete;
    WorldOverlay& operator=(const WorldOverlay&) = delete;

    int sortingOrder = 0;

    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Draw();

    int passId_ = 0;
    std::unique_ptr<RenderQueue> queue_;
};

}  // namespace engine
