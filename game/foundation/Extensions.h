#pragma once
// Small helpers on engine components, vectors and arrays.
#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/data/TypeRegistry.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace Lumeno {

struct Vector3Int {
    int x = 0, y = 0, z = 0;
    bool operator==(const Vector3Int&) const = default;
};

class Extensions {
public:
    // Starts every particle system on the parent's object and its active descendants, the parent's
    // own first; nothing when `parentPar` is absent.
    static void PlayAll(engine::ParticleSystem* parentPar);

    // Destroys every direct child's object at the end of the frame.
    static void DeleteChildren(engine::Transform& t);
    static void SetLayersRecursively(engine::GameObject& gameObject, int layer, bool isSetChild);

    static engine::Vector2 ToV2(engine::Vector3 v) { return {v.x, v.y}; }
    static engine::Vector3 ToFlat(engine::Vector3 v) { return {v.x, 0, v.z}; }
    // Each component truncated toward zero.
    static Vector3Int ToVector3Int(engine::Vector3 v) {
        return {static_cast<int>(v.x), static_cast<int>(v.y), static_cast<int>(v.z)};
    }

    template <class T>
    static std::vector<T> AddItemToArray(const std::vector<T>& array, const T& itemToAdd) {
        std::vector<T> longer = array;
        longer.push_back(itemToAdd);
        return longer;
    }
    // Throws std::out_of_range for an empty array.
    template <class T>
    static std::vector<T> SubtractFirstItemToArray(const std::vector<T>& array) {
        if (array.empty()) throw std::out_of_range("SubtractFirstItemToArray: the array is empty");
        return std::vector<T>(array.begin() + 1, array.end());
    }
    template <class T>
    static std::vector<T> Reverse(const std::vector<T>& array) {
        return std::vector<T>(array.rbegin(), array.rend());
    }

    // The value of a registered enumeration named `value` in any letter case. Throws
    // std::invalid_argument when no value has that name or the enumeration is not registered.
    template <class E>
    static E ToEnum(const std::string& value) {
        const engine::EnumInfo* info = engine::TypeRegistry::Instance().FindEnum(typeid(E));
        if (!info) throw std::invalid_argument("ToEnum: the enumeration is not registered");
        for (const auto& [name, number] : info->values)
            if (EqualsIgnoringCase(name, value)) return static_cast<E>(number);
        throw std::invalid_argument("Requested value '" + value + "' was not found in " + info->name + ".");
    }

    // Throws std::out_of_range for an empty array.
    template <class T>
    static const T& GetRandomInArray(const std::vector<T>& arr) {
        if (arr.empty()) throw std::out_of_range("GetRandomInArray: the array is empty");
        return arr[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(arr.size())))];
    }
    // An index below arrayLength with halving chances from the front: for 3, 5/7, 1/7 and 1/7.
    // 0 for a length of 0 or less.
    static int GetIndexOfArrayRandom(int arrayLength);
    // Throws std::out_of_range for an empty array.
    template <class T>
    static const T& GetRandomInArrayImprove(const std::vector<T>& arr) {
        if (arr.empty()) throw std::out_of_range("GetRandomInArrayImprove: the array is empty");
        return arr[static_cast<std::size_t>(GetIndexOfArrayRandom(static_cast<int>(arr.size())))];
    }

private:
    static bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
        });
    }
};

}  // namespace Lumeno
