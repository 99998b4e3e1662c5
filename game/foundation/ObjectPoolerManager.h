#pragma once
// Keyed queues of inactive objects (blood splashes, bullets, heart bursts) kept for reuse. A request
// takes the oldest waiting copy of the key, or makes a new copy of the template under the manager;
// each copy returns itself through its PoolSupporter.
#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/ProcessState.h"
#include "game/foundation/PoolSupporter.h"

class ObjectPoolerManager final : public engine::Behaviour {
public:
    // A pre-fill entry: `size` inactive copies of `template_` under the key `tag`.
    struct Pool {
        std::string tag;
        engine::Ref<engine::GameObject> template_;
        int size = 0;
    };
    // A waiting object, with its id so that a destroyed one can still be forgotten.
    struct Waiting {
        engine::Ref<engine::GameObject> object;
        std::int64_t id = 0;
    };

    // The manager created last.
    static inline engine::StaticRef<ObjectPoolerManager> Instance;
    static constexpr const char* Blood = "bloodVfx";

    std::unordered_map<std::string, std::deque<Waiting>> poolDictionary;
    std::vector<Pool> pools;
    engine::Ref<PoolSupporter> bloodVfx;
    engine::Ref<PoolSupporter> bullet;
    engine::Ref<PoolSupporter> heartExplosion;

    // A waiting copy of the supporter's key, else a new copy of the template's object under the
    // manager. Null (logged) when the template is missing.
    engine::GameObject* GetObjectWithSupporter(const engine::Ref<PoolSupporter>& poolSupporter);
    // The oldest waiting object of the key, activated and told it was spawned; null when none waits.
    engine::GameObject* GetFromPool(const std::string& key);
    // Deactivates the object and queues it under the key. An object that already waits, or is
    // destroyed, is ignored: handing one object out twice would give two owners one bullet.
    void ObjectToPool(const std::string& key, engine::GameObject* obj);

    // Round robin: the head of the key's queue, activated and put back at the tail.
    engine::GameObject* GetObject(const std::string& key);
    engine::GameObject* GetVFX(const std::string& key, engine::Vector3 pos);
    engine::GameObject* GetAuto(const std::string& key, engine::Vector3 pos, float timeActive);

    // Objects waiting under the key (destroyed ones not counted).
    std::size_t WaitingCount(const std::string& key) const;

protected:
    void Awake() override;
    void Start() override;

private:
    void PrefillPools();
    // Drops destroyed objects from the head of the key's queue; null when no queue is left to use.
    std::deque<Waiting>* LiveQueue(const std::string& key);
    engine::Routine DeactivateAfter(engine::Ref<engine::GameObject> obj, float seconds);

    std::unordered_set<std::int64_t> waitingIds_;
};
