#include "engine/data/DataError.h"

namespace engine {

DataError::DataError(DataLocation where, const std::string& problem)
    : std::runtime_error(Format(where, problem)), where_(std::move(where)), problem_(problem) {}

std::string DataError::Format(const DataLocation& where, const std::string& problem) {
    return Describe(where) + ": " + problem;
}

std::string DataError::Describe(const DataLocation& where) {
    std::string out = where.file.empty() ? std::string("<data>") : where.file;
    std::string sep = ": ";
    if (!where.objectPath.empty()) {
        out += sep + "object '" + where.objectPath + "'";
        sep = ", ";
    }
    if (!where.component.empty()) {
        out += sep + "component '" + where.component + "'";
        sep = ", ";
    }
    if (!where.field.empty()) {
        out += sep + "field '" + where.field + "'";
        sep = ", ";
    }
    return out;
}

}  // namespace engine
