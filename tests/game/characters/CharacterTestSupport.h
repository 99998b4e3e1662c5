#pragma once
// A headless engine with the game's types, a scene built from inline JSON (prefabs by path from
// the real assets), and the managers characters report to. The clock steps 1/64 s, exact in
// binary, so frame counts land on clip and cooldown times.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/GameRegistration.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/data/AssetCache.h"
#include "engine/data/ObjectTreeBuilder.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/characters/CharacterBase.h"
#include "game/endings/GameEndingManager.h"
#include "game/flow/GamePlayManager.h"
#include "game/foundation/SoundManager.h"

namespace chars_test {

inline constexpr double kStep = 1.0 / 64.0;

// The managers every character scene holds, and a long flat ground at y = 0. The game-play
// manager only holds the state here: its first frame, which starts the intro, never runs.
inline nlohmann::json ManagersAndGround() {
    return nlohmann::json::parse(R"([
      {"prefab": "prefabs/managers/SoundManager.json"},
      {"name": "Managers", "components": [
        {"type": "GamePlayManager", "enabled": false}, {"type": "GameEndingManager"},
        {"type": "ObjectPoolerManager", "fields": {
          "bloodVfx": {"prefab": "prefabs/effects/BloodVfx.json", "component": "PoolSupporter"},
          "bullet": {"prefab": "prefabs/effects/Bullet.json", "component": "PoolSupporter"},
          "heartExplosion": {"prefab": "prefabs/effects/HeartExplosion.json", "component": "PoolSupporter"}}}]},
      {"name": "Ground", "layer": 1, "transform": {"position": [0, -0.5, 0]},
       "components": [{"type": "BoxCollider2D", "fields": {"size": [400, 1]}}]}
    ])");
}

// A person on the human rig at (x, 0): the shared components of every kind, on layer Character.
inline nlohmann::json Person(const std::string& name, float x, const std::string& kind = "CharacterHuman",
                             const nlohmann::json& kindFields = nlohmann::json::object()) {
    nlohmann::json fields = {{"characterStat", {{"health", 3}, {"damage", 1}, {"movementSpeed", 2}}}};
    fields.update(kindFields);
    nlohmann::json rig = {{"prefab", "prefabs/characters/HumanRig.json"}, {"id", name + "Rig"}, {"name", "Visual"}};
    auto ref = [&](const std::string& path) { return nlohmann::json{{"ref", name + "Rig"}, {"path", path}}; };
    return {{"name", name}, {"layer", 6}, {"transform", {{"position", {x, 0, 0}}}},
            {"components",
             {{{"type", "Rigidbody2D"}, {"fields", {{"freezeRotation", true}}}},
              {{"type", "CapsuleCollider2D"}, {"fields", {{"size", {0.7, 1.9}}, {"offset", {0, 0.95}}}}},
              {{"type", kind}, {"fields", fields}},
              {{"type", "CharacterMovementBase"}},
              {{"type", "CharacterVisual"}, {"fields", {{"visual", {{"ref", name + "Rig"}}}}}},
              {{"type", "CharacterAnimation"}, {"fields", {{"animator", {{"ref", name + "Rig"}, {"component", "Animator"}}}}}},
              {{"type", "CharacterAttack"},
               {"fields", {{"attackPoint", ref("AttackPoint")}, {"enemyMask", {"Player", "Character"}},
                           {"fireRootPoint", ref("FireRoot")}, {"firePoint", ref("FirePoint")}}}},
              {{"type", "CharacterKiss"}, {"fields", {{"kissPoint", ref("KissPoint")}, {"enemyMask", {"Player", "Character"}}}}}}},
            {"children", nlohmann::json::array({rig})}};
}

inline nlohmann::json PlayerAt(float x) {
    return {{"prefab", "prefabs/characters/Player.json"}, {"name", "Player"}, {"transform", {{"position", {x, 0, 0}}}}};
}

class CharacterTest : public ::testing::Test {
protected:
    CharacterTest() {
        engine::EngineConfig config;
        config.fixedStep = kStep;
        engine_ = std::make_unique<engine::Engine>(std::move(config));
        game::RegisterGameTypes();
    }

    // Builds the scene from its top-level objects (managers and ground first) and makes it active.
    // An initializer list, not a json: a braced list of one object would be that object itself under
    // some compilers' reading of list initialisation, not an array of one.
    void Open(std::initializer_list<nlohmann::json> objects) { Open(std::vector<nlohmann::json>(objects)); }
    void Open(const std::vector<nlohmann::json>& objects) {
        nlohmann::json all = ManagersAndGround();
        for (auto& o : objects) all.push_back(o);
        auto scene = std::make_unique<engine::Scene>("CharacterTestScene");
        engine::ObjectTreeBuilder("character test scene", engine_->Service<engine::AssetCache>())
            .BuildScene({{"objects", all}}, *scene);
        engine_->Scenes().SwitchTo(std::move(scene));
        // One counter per key, as the game scene authors them.
        for (int key = 0; key <= static_cast<int>(TrackingValueKey::CarDestroyed); ++key) {
            auto value = std::make_shared<TrackingValue>();
            value->valueKey = static_cast<TrackingValueKey>(key);
            GameEndingManager::Instance->trackingValues.push_back(value);
        }
    }

    engine::GameObject& Find(const std::string& path) {
        auto& scene = engine_->Scenes().ActiveScene();
        size_t slash = path.find('/');
        engine::GameObject* root = scene.FindRoot(path.substr(0, slash));
        if (root && slash != std::string::npos) {
            engine::Transform* t = root->GetTransform().Find(path.substr(slash + 1));
            root = t ? &t->GetGameObject() : nullptr;
        }
        if (!root) throw std::runtime_error("no object " + path);
        return *root;
    }
    template <class T>
    T& Get(const std::string& path) {
        T* c = Find(path).GetComponent<T>();
        if (!c) throw std::runtime_error("no component on " + path);
        return *c;
    }

    void Frames(int n) { engine_->RunFrames(n); }
    void Seconds(double s) { engine_->RunFrames(static_cast<long long>(s / kStep + 0.5)); }

    void SetPlayState(GamePlayState state) { GamePlayManager::Instance->SetGamePlayState(state); }

    int Tracked(TrackingValueKey key) {
        for (auto& value : GameEndingManager::Instance->trackingValues)
            if (value->valueKey == key) return value->currentValue;
        return -1;
    }
    // The effects played since the last clear, by their names in the sound table.
    std::vector<std::string> Sounds() {
        std::vector<std::string> names;
        for (const auto& play : engine_->Service<engine::AudioDevice>().Recorded()) {
            std::string name = play.clip;
            for (const Sound& row : SoundManager::Instance->sounds)
                if (row.clip && row.clip->Name() == play.clip) {
                    name = row.name;
                    break;
                }
            names.push_back(name);
        }
        return names;
    }
    void ClearSounds() { engine_->Service<engine::AudioDevice>().ClearRecorded(); }

    engine::Vector3 Position(const std::string& path) { return Find(path).GetTransform().Position(); }

    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace chars_test
