#pragma once
// Base of everything that lives in a scene, and the Ref handle that notices destruction.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

namespace engine {

class Object;
class CancellationTokenSource;

// Shared between an object and every Ref to it; cleared when the object is destroyed.
struct ObjectLife {
    Object* object = nullptr;
    std::shared_ptr<CancellationTokenSource> onDestroy;  // created on demand
};

class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    std::int64_t GetInstanceID() const { return instanceId_; }
    const std::shared_ptr<ObjectLife>& Life() const { return life_; }

    // Destroys at the end of the current frame. A GameObject takes its children and components with it.
    static void Destroy(Object* object);
    static void Destroy(Object& object) { Destroy(&object); }
    bool IsDestroyPending() const { return destroyPending_; }

protected:
    // Called once, when the object is queued for destruction.
    virtual void OnDestroyRequested() {}

private:
    friend class GameObject;
    std::shared_ptr<ObjectLife> life_;
    std::int64_t instanceId_;
    bool destroyPending_ = false;
};

// A handle that reads as empty once its object is destroyed; comparing with nullptr is the
// destroyed-object test. Never keep raw engine pointers across frames; keep a Ref.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT
    Ref(T* p) : life_(p ? static_cast<const Object*>(p)->Life() : nullptr), ptr_(p) {}  // NOLINT
    Ref(T& p) : Ref(&p) {}                                                               // NOLINT
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : life_(o.LifeBlock()), ptr_(o.Unchecked()) {}  // NOLINT

    T* Get() const { return life_ && life_->object ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    template <class U>
    bool operator==(const Ref<U>& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }

    template <class U>
    Ref<U> As() const { return Ref<U>(dynamic_cast<U*>(Get())); }

    const std::shared_ptr<ObjectLife>& LifeBlock() const { return life_; }
    T* Unchecked() const { return ptr_; }

private:
    std::shared_ptr<ObjectLife> life_;
    T* ptr_ = nullptr;
};

}  // namespace engine
