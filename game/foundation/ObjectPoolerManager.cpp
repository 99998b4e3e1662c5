/*
 * Hands out pooled objects from one queue per key, in two ways. GetFromPool removes the head,
 * which is queued again only through ObjectToPool; GetObject, used by GetVFX and GetAuto, moves
 * the head to the tail, so the object stays queued while in use. Both go through LiveQueue, which
 * first discards destroyed heads. waitingIds_ holds the ids of queued objects across all keys and
 * has to change together with the queues, since ObjectToPool relies on it to ignore duplicates.
 */
#include "game/foundation/ObjectPoolerManager.h"

#include "engine/core/Debug.h"
#include "engine/data/Instantiate.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/Waits.h"
#include "game/foundation/GameUtility.h"
#include "game/foundation/IPooledObject.h"

void ObjectPoolerManager::Awake() { Instance = this; }

void ObjectPoolerManager::Start() {
    pools.clear();
    PrefillPools();
}

void ObjectPoolerManager::PrefillPools() {
    for (const Pool& pool : pools) {
        if (pool.template_ == nullptr) {
            engine::Debug::LogError("ObjectPoolerManager: pool '" + pool.tag + "' has no template");
            continue;
        }
        std::deque<Waiting> queue;
        for (int i = 0; i < pool.size; ++i) {
            engine::GameObject& copy = engine::Instantiate(*pool.template_, &GetTransform());
            copy.SetActive(false);
            queue.push_back({&copy, copy.GetInstanceID()});
            waitingIds_.insert(copy.GetInstanceID());
        }
        poolDictionary[pool.tag] = std::move(queue);
    }
}

// Only the head is trimmed, so destroyed entries further back remain until they reach it. Null
// means the key is unknown; a known key can still give an empty queue, which callers test
// separately.
std::deque<ObjectPoolerManager::Waiting>* ObjectPoolerManager::LiveQueue(const std::string& key) {
    auto it = poolDictionary.find(key);
    if (it == poolDictionary.end()) return nullptr;
    std::deque<Waiting>& queue = it->second;
    while (!queue.empty() && queue.front().object == nullptr) {
        waitingIds_.erase(queue.front().id);
        queue.pop_front();
    }
    return &queue;
}

engine::GameObject* ObjectPoolerManager::GetObjectWithSupporter(const engine::Ref<PoolSupporter>& poolSupporter) {
    PoolSupporter* supporter = poolSupporter.Get();
    if (supporter == nullptr) {
        engine::Debug::LogError("ObjectPoolerManager: asked for a copy of a template that is not set");
        return nullptr;
    }
    if (engine::GameObject* waiting = GetFromPool(supporter->key)) return waiting;
    // The new copy is neither queued nor entered in waitingIds_, and OnObjectSpawn is not called
    // on it here. It joins the key's queue at its first ObjectToPool.
    return &engine::Instantiate(supporter->GetGameObject(), &GetTransform());
}

engine::GameObject* ObjectPoolerManager::GetFromPool(const std::string& key) {
    std::deque<Waiting>* queue = LiveQueue(key);
    if (queue == nullptr || queue->empty()) return nullptr;
    engine::GameObject* obj = queue->front().object.Get();
    // The id is erased before activation: SetActive or OnObjectSpawn may run code that returns the
    // object at once, and ObjectToPool would ignore it if it still counted as waiting.
    waitingIds_.erase(queue->front().id);
    queue->pop_front();
    obj->SetActive(true);
    if (auto* pooled = obj->GetComponent<IPooledObject>()) pooled->OnObjectSpawn();
    return obj;
}

void ObjectPoolerManager::ObjectToPool(const std::string& key, engine::GameObject* obj) {
    if (obj == nullptr || obj->IsDestroyPending()) return;
    const std::int64_t id = obj->GetInstanceID();
    if (!waitingIds_.insert(id).second) return;  // already waiting: a second return changes nothing
    obj->SetActive(false);
    // operator[] creates the queue on the first return under a key, so a key needs no
    // registration.
    poolDictionary[key].push_back({obj, id});
}

engine::GameObject* ObjectPoolerManager::GetObject(const std::string& key) {
    std::deque<Waiting>* queue = LiveQueue(key);
    if (queue == nullptr) return nullptr;
    if (queue->empty()) {
        engine::Debug::LogError("ObjectPoolerManager: pool '" + key + "' is empty");
        return nullptr;
    }
    // Copied because pop_front destroys the entry. The id stays in waitingIds_, as the object
    // remains queued. With A and B waiting, successive calls give A, B, A.
    Waiting head = queue->front();
    queue->pop_front();
    queue->push_back(head);
    head.object->SetActive(true);
    return head.object.Get();
}

engine::GameObject* ObjectPoolerManager::GetVFX(const std::string& key, engine::Vector3 pos) {
    engine::GameObject* obj = GetObject(key);
    if (obj == nullptr) return nullptr;
    obj->GetTransform().SetPosition(pos);
    for (engine::ParticleSystem* system : obj->GetComponentsInChildren<engine::ParticleSystem>()) system->Play(false);
    return obj;
}

engine::GameObject* ObjectPoolerManager::GetAuto(const std::string& key, engine::Vector3 pos, float timeActive) {
    engine::GameObject* obj = GetObject(key);
    if (obj == nullptr) {
        // GetObject logs an empty queue itself but is silent about an unknown key, so only that
        // case is logged here.
        if (poolDictionary.find(key) == poolDictionary.end())
            engine::Debug::LogError("ObjectPoolerManager: there is no pool '" + key + "'");
        return nullptr;
    }
    obj->GetTransform().SetPosition(pos);
    StartRoutine(DeactivateAfter(obj, timeActive));
    return obj;
}

// Holding a Ref lets the routine notice after the wait that the object was destroyed in the
// meantime.
engine::Routine ObjectPoolerManager::DeactivateAfter(engine::Ref<engine::GameObject> obj, float seconds) {
    co_await Lumeno::GameUtility::GetWait(seconds);
    if (obj != nullptr) obj->SetActive(false);  // it stays in its queue
}

std::size_t ObjectPoolerManager::WaitingCount(const std::string& key) const {
    auto it = poolDictionary.find(key);
    if (it == poolDictionary.end()) return 0;
    std::size_t count = 0;
    // This const method cannot trim the queue, so it skips destroyed entries. Objects handed out
    // by GetObject are still queued and count too.
    for (const Waiting& w : it->second)
        if (w.object != nullptr) ++count;
    return count;
}
