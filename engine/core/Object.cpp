/*
 * Ties each object to a shared life block and a unique id, and passes on only the first destroy
 * request.
 */
#include "engine/core/Object.h"

#include <atomic>

#include "engine/core/Engine.h"
#include "engine/routine/Cancellation.h"

namespace engine {

static std::atomic<std::int64_t> nextInstanceId{1};

Object::Object() : life_(std::make_shared<ObjectLife>()), instanceId_(nextInstanceId++) { life_->object = this; }

Object::~Object() {
    // Cleared before Cancel, so code that Cancel sets off already finds Refs to this object empty.
    life_->object = nullptr;
    if (auto source = std::move(life_->onDestroy)) source->Cancel();
}

void Object::Destroy(Object* object) {
    if (!object || object->destroyPending_) return;
    object->destroyPending_ = true;
    object->OnDestroyRequested();
}

}  // namespace engine
