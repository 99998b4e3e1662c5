#pragma once
// Membership tests over the string arrays of the saved records.
#include <optional>
#include <string>
#include <vector>

class ArrayUtility {
public:
    // True when some element equals `elem` exactly (case-sensitive); two absent strings are equal.
    static bool IsContain(const std::vector<std::optional<std::string>>& arr, const std::optional<std::string>& elem);
    static bool IsContain(const std::vector<std::string>& arr, const std::string& elem);
    // An absent array holds nothing.
    static bool IsContain(const std::optional<std::vector<std::optional<std::string>>>& arr,
                          const std::optional<std::string>& elem);
};
