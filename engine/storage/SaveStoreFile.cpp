/*
 * Keeps typed values in a map and mirrors them to a JSON file. Open loads the file through Read
 * and Parse, Find answers from memory, and Set and Erase change the map and then rewrite the whole
 * file through Encode. Reading is all or nothing: one bad entry rejects the file, which is then
 * moved aside. If even that fails, writable_ blocks each later write until a different path is
 * opened.
 */
#include "engine/storage/SaveStoreFile.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/data/JsonFile.h"
#include "engine/storage/AtomicFile.h"
#include "engine/core/KeptFile.h"

namespace engine {

using Json = nlohmann::json;

namespace {

// Indexed by the variant's index(), so the order must match the alternatives of Value: index 2 is
// float. Reordering either one alone would write values under the wrong tag.
const char* const kTags[] = {"bool", "int", "float", "string", "strings"};

// The entry for one value: {"<tag>": value}.
Json Entry(const SaveStoreFile::Value& value) {
    Json out = Json::object();
    std::visit([&](const auto& v) { out[kTags[value.index()]] = v; }, value);
    return out;
}

// Both the tag and the JSON type have to match, as in {"int": 5}. A mismatch falls through to the
// throw at the end, as does an int of 2147483648, one past the largest.
SaveStoreFile::Value FromEntry(const std::string& key, const Json& entry, unsigned kinds) {
    if (!entry.is_object() || entry.size() != 1) throw std::runtime_error("entry \"" + key + "\" is not {\"<type>\": value}");
    const std::string& tag = entry.begin().key();
    const Json& v = entry.begin().value();
    // Throws when the store's mask lacks the kind and otherwise does nothing, so the comma
    // expressions below go on to build the value.
    auto allowed = [&](unsigned kind) {
        if (!(kinds & kind)) throw std::runtime_error("entry \"" + key + "\" holds a " + tag + ", which this store does not keep");
    };
    if (tag == "bool" && v.is_boolean()) return allowed(SaveStoreFile::Bool), SaveStoreFile::Value(v.get<bool>());
    // An unsigned number is checked as such: read as long long, a huge one would wrap into range.
    if (tag == "int" && v.is_number_integer() &&
        (v.is_number_unsigned() ? v.get<unsigned long long>() <= static_cast<unsigned long long>(std::numeric_limits<int>::max())
                                : v.get<long long>() >= std::numeric_limits<int>::min() &&
                                      v.get<long long>() <= std::numeric_limits<int>::max()))
        return allowed(SaveStoreFile::Int), SaveStoreFile::Value(v.get<int>());
    // A number beyond float would come back infinite, which the file cannot hold when written again.
    // Checked as a double first: converting one beyond float's range is undefined.
    if (tag == "float" && v.is_number() && std::isfinite(v.get<double>()) &&
        std::abs(v.get<double>()) <= static_cast<double>(std::numeric_limits<float>::max()))
        return allowed(SaveStoreFile::Float), SaveStoreFile::Value(v.get<float>());
    if (tag == "string" && v.is_string()) return allowed(SaveStoreFile::String), SaveStoreFile::Value(v.get<std::string>());
    if (tag == "strings" && v.is_array()) {
        allowed(SaveStoreFile::Strings);
        std::vector<std::string> list;
        for (const Json& s : v) {
            if (!s.is_string()) throw std::runtime_error("entry \"" + key + "\" has a list with a non-string");
            list.push_back(s.get<std::string>());
        }
        return list;
    }
    throw std::runtime_error("entry \"" + key + "\" has an unknown type or a value of the wrong type");
}

// A value JSON can hold and give back unchanged.
std::string Unstorable(const std::string& key, const SaveStoreFile::Value& value) {
    // The JSON library writes NaN and infinity as null, which FromEntry would reject on the next
    // load, along with every other entry in the file.
    if (auto* f = std::get_if<float>(&value); f && !std::isfinite(*f)) return "a float that is not finite";
    // A trial dump finds invalid UTF-8, in the key as well as in the value, before it can enter
    // the map and make every later write fail.
    try {
        Json probe = Json::object();
        probe[key] = Entry(value);
        (void)probe.dump();
    } catch (const Json::type_error&) {
        return "text that is not valid UTF-8";
    }
    return {};
}

}  // namespace

void SaveStoreFile::Open(const std::string& path) {
    // Another path drops the values in memory and loads afresh. opened_ is set before reading, so
    // a failed load is not tried again on each access.
    if (opened_ && path == path_) return;
    opened_ = true;
    path_ = path;
    writable_ = true;
    values_.clear();
    Read();
}

std::map<std::string, SaveStoreFile::Value> SaveStoreFile::Parse(std::string_view text, unsigned kinds,
                                                                 const std::string& file) {
    Json doc = JsonFile::ParseOutside(text, file);
    if (!doc.is_object()) throw std::runtime_error("it is not a JSON object");
    std::map<std::string, Value> values;
    // An exception from any entry leaves here with no partial map, so the caller cannot mistake
    // half a file for a full one.
    for (auto& [key, entry] : doc.items()) values.emplace(key, FromEntry(key, entry, kinds));
    return values;
}

std::string SaveStoreFile::Encode(const std::map<std::string, Value>& values) {
    Json doc = Json::object();
    // The map is sorted by key, so equal contents give the same text whatever order they were set
    // in.
    for (auto& [key, value] : values) doc[key] = Entry(value);
    return doc.dump(2) + "\n";
}

void SaveStoreFile::Read() {
    std::string problem;
    try {
        // A FIFO, a device or a huge file under the name is refused unread, and kept aside below.
        std::optional<std::string> text = KeptFile::Read(path_);
        // No text means there is nothing to load: the store stays empty and writable.
        if (!text) return;
        // Assigned only once the whole text has parsed; after a failure values_ is still empty
        // from Open.
        values_ = Parse(*text, kinds_, path_);
        return;
    } catch (const std::exception& e) {
        problem = e.what();
    }
    try {
        std::string aside = AtomicFile::KeepAside(path_);
        Debug::LogWarning("The " + storeName_ + " file " + path_ + " could not be read (" + problem + "); kept aside as " +
                          aside + "; starting empty");
    } catch (const std::exception& e) {
        // The unreadable file is still in place under its own name, so writing now would destroy
        // it.
        writable_ = false;
        Debug::LogError("The " + storeName_ + " file " + path_ + " could not be read (" + problem +
                        ") nor kept aside (" + e.what() + "); changes will not be saved");
    }
}

// The pointer leads into the map. It stays valid until that key is erased or another path is
// opened, though a later Set of the key changes what it points to.
const SaveStoreFile::Value* SaveStoreFile::Find(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

bool SaveStoreFile::Set(const std::string& key, Value value) {
    if (std::string problem = Unstorable(key, value); !problem.empty()) {
        Debug::LogError("The " + storeName_ + " cannot keep " + problem + " under \"" + key + "\"; the value is not stored");
        return false;
    }
    auto it = values_.find(key);
    // Saves a rewrite when nothing changed. The comparison includes the type, so int 1 replaced by
    // float 1.0 is still written.
    if (it != values_.end() && it->second == value) return true;
    values_[key] = std::move(value);
    // If writing fails, the new value stays in memory and goes out with the next write that
    // succeeds.
    return Write();
}

bool SaveStoreFile::Erase(const std::string& key) {
    // A missing key counts as success and does not touch the file.
    if (values_.erase(key) == 0) return true;
    return Write();
}

bool SaveStoreFile::Write() {
    if (!writable_) {
        Debug::LogError("The " + storeName_ + " file " + path_ + " is not written: the unreadable one could not be kept aside");
        return false;
    }
    try {
        AtomicFile::Write(path_, Encode(values_));
        return true;
    } catch (const std::exception& e) {
        // Failures end as a log line and false, so callers need no handler of their own.
        Debug::LogError("The " + storeName_ + " could not be saved: " + std::string(e.what()));
        return false;
    }
}

}  // namespace engine
