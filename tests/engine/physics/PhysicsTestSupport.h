#pragma once
// Builders for physics tests: objects get their components' designer values before any creation
// call (as the scene reader does), and a behaviour that writes down the trigger contacts it gets.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace physics_test {

using engine::GameObject;
using engine::Vector2;

template <class T>
T& AddDeferred(GameObject& g) {
    return static_cast<T&>(g.AddComponentDeferred(std::make_unique<T>()));
}

// Creates the object at `position`, lets `fill` add and set up its components, then runs the
// creation calls.
inline GameObject& Make(const std::string& name, Vector2 position, const std::function<void(GameObject&)>& fill,
                        engine::Transform* parent = nullptr, int layer = 0) {
    GameObject& g = GameObject::CreateDeferred(name, parent, nullptr);
    g.SetLayer(layer);
    g.GetTransform().SetPosition(position);
    if (fill) fill(g);
    g.ActivateCreated();
    return g;
}

inline engine::Rigidbody2D& Body(GameObject& g, engine::BodyType type = engine::BodyType::Dynamic,
                                 float gravityScale = 0.0f) {
    auto& rb = AddDeferred<engine::Rigidbody2D>(g);
    rb.bodyType = type;
    rb.gravityScale = gravityScale;
    return rb;
}

inline engine::BoxCollider2D& Box(GameObject& g, Vector2 size = {1, 1}, bool trigger = false) {
    auto& c = AddDeferred<engine::BoxCollider2D>(g);
    c.size = size;
    c.isTrigger = trigger;
    return c;
}

inline engine::CircleCollider2D& Circle(GameObject& g, float radius, bool trigger = false) {
    auto& c = AddDeferred<engine::CircleCollider2D>(g);
    c.radius = radius;
    c.isTrigger = trigger;
    return c;
}

struct TriggerCall {
    std::string receiver;  // name of the object whose behaviour got the call
    std::string other;     // name of the other collider's object
    bool inFixedStep;
    std::string ToString() const { return receiver + "<-" + other; }
};

inline std::vector<TriggerCall> TriggerLog;

inline std::vector<std::string> TriggerNames() {
    std::vector<std::string> out;
    for (auto& c : TriggerLog) out.push_back(c.ToString());
    return out;
}

class TriggerRecorder : public engine::Behaviour {
public:
    std::function<void(engine::Collider2D&)> onTrigger;  // runs after the call is written down

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override {
        TriggerLog.push_back(
            {GetGameObject().name, other.GetGameObject().name, engine::Engine::Current().TimeData().inFixedStep});
        if (onTrigger) onTrigger(other);
    }
};

}  // namespace physics_test
