/*
 * Converts between optional C++ values and members of the binary record format. Writing turns an
 * absent value into a null member, and reading turns null back into an absent value, so absent and
 * empty stay distinct. The readers all look their member up through Find, so a missing one throws
 * instead of yielding a default.
 */
#include "game/flow/NrbfFields.h"

#include "engine/storage/NrbfError.h"

using engine::NrbfMember;

namespace nrbf_fields {

NrbfMember String(std::string name, const std::optional<std::string>& value) {
    return NrbfMember::String(std::move(name), value ? engine::MakeNrbfString(*value) : nullptr);
}

// Absence is kept on two levels: without a value the array pointer itself stays null, while an
// absent item becomes a null entry inside the array, which keeps the positions of the others.
NrbfMember StringArray(std::string name, const std::optional<std::vector<std::optional<std::string>>>& value) {
    engine::NrbfStringArrayPtr array;
    if (value) {
        array = std::make_shared<engine::NrbfStringArray>();
        for (auto& item : *value) array->items.push_back(item ? engine::MakeNrbfString(*item) : nullptr);
    }
    return NrbfMember::StringArray(std::move(name), array);
}

// Checks presence only; the type is left to the caller's accessor. The reference points into the
// class, so it must not outlive it.
const NrbfMember& Find(const engine::NrbfClass& c, std::string_view member) {
    const NrbfMember* m = c.FindMember(member);
    if (!m) throw engine::NrbfError(c.name + " has no member " + std::string(member));
    return *m;
}

std::optional<std::string> ReadString(const engine::NrbfClass& c, std::string_view member) {
    const NrbfMember& m = Find(c, member);
    // Null has to be caught before the string is dereferenced.
    if (m.value.IsNull()) return std::nullopt;
    return *m.value.AsString();
}

std::optional<std::vector<std::optional<std::string>>> ReadStringArray(const engine::NrbfClass& c,
                                                                       std::string_view member) {
    const NrbfMember& m = Find(c, member);
    if (m.value.IsNull()) return std::nullopt;
    std::vector<std::optional<std::string>> out;
    for (auto& s : m.value.AsStringArray()->items) out.push_back(s ? std::optional<std::string>(*s) : std::nullopt);
    return out;
}

bool ReadBool(const engine::NrbfClass& c, std::string_view member) {
    return Find(c, member).value.AsPrimitive().AsBoolean();
}
int ReadInt(const engine::NrbfClass& c, std::string_view member) {
    return Find(c, member).value.AsPrimitive().AsInt32();
}
float ReadFloat(const engine::NrbfClass& c, std::string_view member) {
    return Find(c, member).value.AsPrimitive().AsSingle();
}
double ReadDouble(const engine::NrbfClass& c, std::string_view member) {
    return Find(c, member).value.AsPrimitive().AsDouble();
}

}  // namespace nrbf_fields
