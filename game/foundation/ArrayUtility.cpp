/*
 * Tests membership with a linear search that compares by value, so the cost grows with the length
 * of the array.
 */
#include "game/foundation/ArrayUtility.h"

#include <algorithm>

bool ArrayUtility::IsContain(const std::vector<std::optional<std::string>>& arr,
                             const std::optional<std::string>& elem) {
    return std::find(arr.begin(), arr.end(), elem) != arr.end();
}

bool ArrayUtility::IsContain(const std::vector<std::string>& arr, const std::string& elem) {
    return std::find(arr.begin(), arr.end(), elem) != arr.end();
}

bool ArrayUtility::IsContain(const std::optional<std::vector<std::optional<std::string>>>& arr,
                             const std::optional<std::string>& elem) {
    // The test of arr comes first, so an absent array is not dereferenced; a present one goes to
    // the overload for plain vectors.
    return arr && IsContain(*arr, elem);
}
