#pragma once
// A multicast callback: handlers called in the order they were added. The same handler may be added
// twice; removing takes away the last equal entry. Handlers are equal when they are the same
// member function of the same object, or the same free function.
#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

template <class... Args>
class Multicast {
public:
    Multicast() = default;
    explicit Multicast(std::function<void(Args...)> initial) { entries_.push_back({Share(std::move(initial)), {}, {}}); }

    template <class T>
    void Add(T* object, void (T::*method)(Args...)) {
        entries_.push_back({Share([object, method](Args... a) { (object->*method)(a...); }), object, KeyOf(method)});
    }
    template <class T>
    void Remove(T* object, void (T::*method)(Args...)) {
        Key key = KeyOf(method);
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
            if (it->object == object && it->key == key) {
                entries_.erase(std::next(it).base());
                return;
            }
    }
    void Add(void (*function)(Args...)) { entries_.push_back({Share(function), nullptr, KeyOf(function)}); }
    void Remove(void (*function)(Args...)) {
        Key key = KeyOf(function);
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
            if (it->object == nullptr && it->key == key) {
                entries_.erase(std::next(it).base());
                return;
            }
    }
    // A handler that can only be removed all at once with Clear (tests, one-off listeners).
    void Add(std::function<void(Args...)> handler) { entries_.push_back({Share(std::move(handler)), nullptr, {}}); }

    bool Empty() const { return entries_.empty(); }
    size_t Count() const { return entries_.size(); }
    void Clear() { entries_.clear(); }

    // Walks the handlers that were there when the call began. The snapshot holds shared handles,
    // not copies of the functions (a copy of a capturing one allocates), and sits on the stack up to
    // kInline handlers, so a raise allocates nothing and survives the list changing or going away.
    void Invoke(Args... args) const {
        const std::size_t n = entries_.size();
        if (n <= kInline) {
            std::array<Handle, kInline> snapshot;
            for (std::size_t i = 0; i < n; ++i) snapshot[i] = entries_[i].fn;
            for (std::size_t i = 0; i < n; ++i) (*snapshot[i])(args...);
            return;
        }
        std::vector<Handle> snapshot;
        snapshot.reserve(n);
        for (const Entry& e : entries_) snapshot.push_back(e.fn);
        for (const Handle& h : snapshot) (*h)(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    using Key = std::array<unsigned char, 2 * sizeof(void*)>;
    using Handle = std::shared_ptr<const std::function<void(Args...)>>;
    static constexpr std::size_t kInline = 16;
    static Handle Share(std::function<void(Args...)> fn) {
        return std::make_shared<const std::function<void(Args...)>>(std::move(fn));
    }
    template <class P>
    static Key KeyOf(P pointer) {
        static_assert(sizeof(P) <= sizeof(Key));
        Key k{};
        std::memcpy(k.data(), &pointer, sizeof(P));
        return k;
    }
    struct Entry {
        Handle fn;
        const void* object;
        Key key;
    };
    std::vector<Entry> entries_;
};

}  // namespace engine
