#pragma once
// A fault in authored data, located by file, object path, component and field, so an author can
// go straight to it. Readers throw it as soon as they meet the fault.
#include <stdexcept>
#include <string>

namespace engine {

struct DataLocation {
    std::string file;        // the file being read
    std::string objectPath;  // names from the root, "Canvas/Popup"; empty outside object trees
    std::string component;   // the registered type whose fields are read
    std::string field;       // "speed", "stats.health", "pages[2]"
};

class DataError : public std::runtime_error {
public:
    DataError(DataLocation where, const std::string& problem);
    const DataLocation& Where() const { return where_; }
    const std::string& Problem() const { return problem_; }

    // "file: object 'A/B', component 'T', field 'x': problem", leaving out the parts not known.
    static std::string Format(const DataLocation& where, const std::string& problem);
    // The same without the problem: "file: object 'A/B', component 'T', field 'x'".
    static std::string Describe(const DataLocation& where);

private:
    DataLocation where_;
    std::string problem_;
};

}  // namespace engine
