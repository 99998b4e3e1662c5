/*
 * Converts a PlayerData to a tree of NRBF values and back. ToNrbf lists the members by name and
 * FromNrbf looks the same names up, so the two must change together. Each call has its own
 * ArrayWriter or ArrayReader, which passes the three int arrays through one identity map; fields
 * that point at one array therefore do so again after a round trip.
 */
#include "game/foundation/PlayerDataRecord.h"

#include <map>
#include <vector>

#include "engine/storage/NrbfError.h"
#include "game/flow/NrbfFields.h"

namespace Vantrix {

namespace {

// Written as the class name and compared exactly by FromNrbf: data saved under another name gives
// null, not an error.
constexpr const char* kClassName = "Vantrix.PlayerData";

using IntArray = std::shared_ptr<std::vector<int>>;

// One file object per distinct array, so that shared arrays read back shared.
class ArrayWriter {
public:
    // Arrays are matched by address, not content. If two fields hold the same vector, the second
    // call finds the first one's slot and refers to it, while two separate vectors with equal
    // numbers get an object each. A null array stays null and does not become an empty one.
    engine::NrbfMember Member(std::string name, const IntArray& array) {
        engine::NrbfPrimitiveArrayPtr written;
        if (array) {
            // operator[] inserts a null pointer for a new address, which is how a first visit is
            // recognised.
            auto& slot = written_[array.get()];
            if (!slot) {
                slot = std::make_shared<engine::NrbfPrimitiveArray>();
                slot->elementType = engine::NrbfPrimitiveType::Int32;
                for (int v : *array) slot->items.push_back(engine::NrbfPrimitive::Int32(v));
            }
            written = slot;
        }
        return engine::NrbfMember::PrimitiveArray(std::move(name), engine::NrbfPrimitiveType::Int32, written);
    }

private:
    // Raw addresses work as keys because the PlayerData being written keeps its arrays alive
    // throughout the call.
    std::map<const std::vector<int>*, engine::NrbfPrimitiveArrayPtr> written_;
};

class ArrayReader {
public:
    IntArray Read(const engine::NrbfClass& c, std::string_view member) {
        const engine::NrbfValue& value = nrbf_fields::Find(c, member).value;
        if (value.IsNull()) return nullptr;
        // Null has been accepted above, so only a present value must pass. The kind is tested
        // before the element type, which exists only for a primitive array.
        if (value.Kind() != engine::NrbfKind::PrimitiveArray ||
            value.AsPrimitiveArray()->elementType != engine::NrbfPrimitiveType::Int32)
            throw engine::NrbfError(std::string(kClassName) + "." + std::string(member) + " is not an int array");
        // Values with the same identity yield the same vector, so a change made through one field
        // is seen through the other.
        auto& slot = read_[value.Identity()];
        if (!slot) {
            slot = std::make_shared<std::vector<int>>();
            for (const auto& item : value.AsPrimitiveArray()->items) slot->push_back(item.AsInt32());
        }
        return slot;
    }

private:
    std::map<const void*, IntArray> read_;
};

// This helper and the next two fix the stored primitive type, which has to agree with the ReadInt,
// ReadBool and ReadFloat calls in FromNrbf.
engine::NrbfMember Int(std::string name, int v) {
    return engine::NrbfMember::Primitive(std::move(name), engine::NrbfPrimitive::Int32(v));
}
engine::NrbfMember Bool(std::string name, bool v) {
    return engine::NrbfMember::Primitive(std::move(name), engine::NrbfPrimitive::Boolean(v));
}
engine::NrbfMember Float(std::string name, float v) {
    return engine::NrbfMember::Primitive(std::move(name), engine::NrbfPrimitive::Single(v));
}

}  // namespace

engine::NrbfValue PlayerDataRecord::ToNrbf(const PlayerData& d) {
    auto c = std::make_shared<engine::NrbfClass>();
    c->name = kClassName;
    // One writer serves all three arrays; a writer for each would lose the sharing between fields.
    ArrayWriter arrays;
    // The list order is the order of the members in the record. The names are data, so a spelling
    // such as _hightCoinEarned has to stay the same here and in FromNrbf.
    c->members = {nrbf_fields::String("_playerId", d._playerId),
                  Int("_currentSkinId", d._currentSkinId),
                  Int("_currentWalkingId", d._currentWalkingId),
                  Int("_currentRunningId", d._currentRunningId),
                  Int("_currentCoin", d._currentCoin),
                  Int("_currentDiamond", d._currentDiamond),
                  nrbf_fields::String("userName", d.userName),
                  Bool("isGuest", d.isGuest),
                  Float("_musicVolumeSettings", d._musicVolumeSettings),
                  Float("_soundFXVolumeSettings", d._soundFXVolumeSettings),
                  Int("_qualitySettingsIndex", d._qualitySettingsIndex),
                  Int("_joystickSettings", d._joystickSettings),
                  Bool("_isNotificationOn", d._isNotificationOn),
                  Bool("_isLiked", d._isLiked),
                  Bool("_isRated", d._isRated),
                  Int("_highTravel", d._highTravel),
                  Int("_hightCoinEarned", d._hightCoinEarned),
                  Int("_highDiamondEarned", d._highDiamondEarned),
                  arrays.Member("_purchasedWalkingAnims", d._purchasedWalkingAnims),
                  arrays.Member("_purchasedRunningAnims", d._purchasedRunningAnims),
                  arrays.Member("_purchasedCharacterSkin", d._purchasedCharacterSkin)};
    return engine::NrbfValue(c);
}

std::shared_ptr<PlayerData> PlayerDataRecord::FromNrbf(const engine::NrbfValue& root) {
    // The kind is tested first, since only a class value has a class name to compare.
    if (root.Kind() != engine::NrbfKind::Class || root.AsClass()->name != kClassName) return nullptr;
    const engine::NrbfClass& c = *root.AsClass();
    auto d = std::make_shared<PlayerData>();
    using namespace nrbf_fields;
    d->_playerId = ReadString(c, "_playerId");
    d->_currentSkinId = ReadInt(c, "_currentSkinId");
    d->_currentWalkingId = ReadInt(c, "_currentWalkingId");
    d->_currentRunningId = ReadInt(c, "_currentRunningId");
    d->_currentCoin = ReadInt(c, "_currentCoin");
    d->_currentDiamond = ReadInt(c, "_currentDiamond");
    // userName is a plain string, so an empty optional needs a fallback here; _playerId takes the
    // result of ReadString as it comes.
    d->userName = ReadString(c, "userName").value_or("");
    d->isGuest = ReadBool(c, "isGuest");
    d->_musicVolumeSettings = ReadFloat(c, "_musicVolumeSettings");
    d->_soundFXVolumeSettings = ReadFloat(c, "_soundFXVolumeSettings");
    d->_qualitySettingsIndex = ReadInt(c, "_qualitySettingsIndex");
    d->_joystickSettings = ReadInt(c, "_joystickSettings");
    d->_isNotificationOn = ReadBool(c, "_isNotificationOn");
    d->_isLiked = ReadBool(c, "_isLiked");
    d->_isRated = ReadBool(c, "_isRated");
    d->_highTravel = ReadInt(c, "_highTravel");
    d->_hightCoinEarned = ReadInt(c, "_hightCoinEarned");
    d->_highDiamondEarned = ReadInt(c, "_highDiamondEarned");
    // Shared by the three reads, because its map is what links fields that refer to one array.
    ArrayReader arrays;
    d->_purchasedWalkingAnims = arrays.Read(c, "_purchasedWalkingAnims");
    d->_purchasedRunningAnims = arrays.Read(c, "_purchasedRunningAnims");
    d->_purchasedCharacterSkin = arrays.Read(c, "_purchasedCharacterSkin");
    return d;
}

}  // namespace Vantrix
