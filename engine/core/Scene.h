#pragma once
// A scene owns its root objects in order; that order, depth first, is the order of every call.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {



class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    const std::vector<std::unique_ptr<GameObject>>& RootObjects() const { return roots_; }
    // Depth-first, parents before children: the order of every lifecycle call.
    std::vector<GameObject*> AllObjects() const;
    GameObject* FindRoot(const std::string& name) const;

private:
    friend class GameObject;
    friend class SceneManager;
    friend class Transform;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
