#pragma once
// One map of the game scene: its object carries the trigger area that makes it current, and it
// holds the background shown only while it is current and the polygon that then bounds the camera.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/data/SceneEvent.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "game/flow/MapName.h"

#include "game/flow/FlowTypes.h"

class MapController final : public engine::Behaviour {
public:
    // Shows or hides the background, then raises the enter event (shown) or the leave event.
    void ShowMap(bool _isShow);
    engine::PolygonCollider2D* GetConfiner() const { return confiner.Get(); }
    MapName GetMapName() const { return mapName; }
    engine::GameObject* Background() const { return background.Get(); }
    // For code that listens in addition to the authored calls.
    engine::SceneEvent& InMapEvent() { return inMapEvent; }
    engine::SceneEvent& OutMapEvent() { return outMapEvent; }
    // Whether the trigger area reaches within `margin` of world x (the area's horizontal span,
    // taken once on the first frame: maps stand still). Without an area: false.
    bool AreaReaches(float x, float margin) const;
    bool HasArea() const { return hasSpan_; }

protected:
    void Start() override;

private:
    friend void game::RegisterFlowTypes(engine::TypeRegistry& registry);

    engine::Ref<engine::GameObject> background;
    engine::Ref<engine::PolygonCollider2D> confiner;
    MapName mapName = MapName::Map_1;
    engine::SceneEvent inMapEvent;
    engine::SceneEvent outMapEvent;
    engine::Ref<engine::Collider2D> coll2D;  // the trigger area
    bool hasSpan_ = false;
    float spanMin_ = 0, spanMax_ = 0;
};
