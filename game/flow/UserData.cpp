/*
 * Converts the player record to and from a class node of the .NET binary format. ToNrbf names the
 * node and lists its members; FromNrbf accepts only a node of that same name and looks each member
 * up by name. The two functions have to agree on the class name, the member names and the value
 * types, since nothing else ties them together.
 */
#include "game/flow/UserData.h"

#include "game/flow/NrbfFields.h"

using engine::NrbfMember;
using engine::NrbfPrimitive;

// The class name the player file carries; .NET readers bind the record by it.
static constexpr const char* kClassName = "UserData";

// Builds a fresh node on each call and leaves the record unchanged. A field added to the class
// needs a line here and one in FromNrbf, or it is silently lost on saving or keeps its default on
// loading.
engine::NrbfValue UserData::ToNrbf() const {
    auto c = std::make_shared<engine::NrbfClass>();
    c->name = kClassName;
    // The wrapper chosen fixes the stored type: playerMoney is a Double, while timeScale and
    // soundVolume are Singles. playerName and unlockEndings go through nrbf_fields helpers because
    // they may be absent.
    c->members = {
        NrbfMember::Primitive("playerMoney", NrbfPrimitive::Double(playerMoney)),
        nrbf_fields::String("playerName", playerName),
        NrbfMember::Primitive("playerRanking", NrbfPrimitive::Int32(playerRanking)),
        NrbfMember::Primitive("firstInGame", NrbfPrimitive::Boolean(firstInGame)),
        NrbfMember::Primitive("isAgree", NrbfPrimitive::Boolean(isAgree)),
        NrbfMember::Primitive("isFirstOOA", NrbfPrimitive::Boolean(isFirstOOA)),
        NrbfMember::Primitive("timeScale", NrbfPrimitive::Single(timeScale)),
        NrbfMember::Primitive("numGameLose", NrbfPrimitive::Int32(numGameLose)),
        NrbfMember::Primitive("gameIndex", NrbfPrimitive::Int32(gameIndex)),
        NrbfMember::Primitive("waveIndex", NrbfPrimitive::Int32(waveIndex)),
        nrbf_fields::StringArray("unlockEndings", unlockEndings),
        NrbfMember::Primitive("soundOn", NrbfPrimitive::Boolean(soundOn)),
        NrbfMember::Primitive("vibrateOn", NrbfPrimitive::Boolean(vibrateOn)),
        NrbfMember::Primitive("musicOn", NrbfPrimitive::Boolean(musicOn)),
        NrbfMember::Primitive("soundVolume", NrbfPrimitive::Single(soundVolume)),
    };
    return engine::NrbfValue(c);
}

std::optional<UserData> UserData::FromNrbf(const engine::NrbfValue& root) {
    // The kind is tested first, so AsClass is reached only for a class node.
    if (root.Kind() != engine::NrbfKind::Class || root.AsClass()->name != kClassName) return std::nullopt;
    const engine::NrbfClass& c = *root.AsClass();
    using namespace nrbf_fields;
    // The defaults set here never stand in for a missing member: each field is overwritten below,
    // and a reader that throws leaves the function before any record is returned.
    UserData d;
    d.playerMoney = ReadDouble(c, "playerMoney");
    d.playerName = ReadString(c, "playerName");
    d.playerRanking = ReadInt(c, "playerRanking");
    d.firstInGame = ReadBool(c, "firstInGame");
    d.isAgree = ReadBool(c, "isAgree");
    d.isFirstOOA = ReadBool(c, "isFirstOOA");
    d.timeScale = ReadFloat(c, "timeScale");
    d.numGameLose = ReadInt(c, "numGameLose");
    d.gameIndex = ReadInt(c, "gameIndex");
    d.waveIndex = ReadInt(c, "waveIndex");
    d.unlockEndings = ReadStringArray(c, "unlockEndings");
    d.soundOn = ReadBool(c, "soundOn");
    d.vibrateOn = ReadBool(c, "vibrateOn");
    d.musicOn = ReadBool(c, "musicOn");
    d.soundVolume = ReadFloat(c, "soundVolume");
    return d;
}
