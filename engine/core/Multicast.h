#pragma once
// A multicast callback: handlers called in the order they were added. The same handler may be added
// twice; removing takes away the last equal entry. Handlers are equal when they are the same
// member function of the same object, or the same free function.
#include <array>
#include <cstring>
#include <functional>
#include <vector>

namespace engine {

template <class... Args>
class Multicast {
public:
    Multicast() = default;
    explicit Multicast(std::function<void(Args...)> initial) { entries_.push_back({std::move(initial), {}, {}}); }

    template <class T>
    void Add(T* object, void (T::*method)(Args...)) {
        entries_.push_back({[object, method](Args... a) { (object->*method)(a...); }, object, KeyOf(method)});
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
    void Add(void (*function)(Args...)) { entries_.push_back({function, nullptr, KeyOf(function)}); }
    void Remove(void (*function)(Args...)) {
        Key key = KeyOf(function);
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
            if (it->object == nullptr && it->key == key) {
                entries_.erase(std::next(it).base());
                return;
            }
    }
    // A handler that can only be removed all at once with Clear (tests, one-off listeners).
    void Add(std::function<void(Args...)> handler) { entries_.push_back({std::move(handler), nullptr, {}}); }

    bool Empty() const { return entries_.empty(); }
    size_t Count() const { return entries_.size(); }
    void Clear() { entries_.clear(); }

    // Walks the handlers that were there when the call began.
    void Invoke(Args... args) const {
        auto snapshot = entries_;
        for (auto& e : snapshot) e.fn(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    using Key = std::array<unsigned char, 2 * sizeof(void*)>;
    template <class P>
    static Key KeyOf(P pointer) {
        static_assert(sizeof(P) <= sizeof(Key));
        Key k{};
        std::memcpy(k.data(), &pointer, sizeof(P));
        return k;
    }
    struct Entry {
        std::function<void(Args...)> fn;
        const void* object;
        Key key;
    };
    std::vector<Entry> entries_;
};

}  // namespace engine
