#pragma once
// Scenes of the guarding and loving kinds built from their real prefabs, and a reading of the
// state each one shows.
#include <string>

#include "engine/anim/Animator.h"
#include "game/characters/kinds/CharacterAnimal_BlackDog.h"
#include "game/characters/kinds/CharacterAnimal_WhiteDog.h"
#include "game/characters/kinds/CharacterHuman_BeautifulGirl.h"
#include "game/characters/kinds/CharacterHuman_Protecter.h"
#include "game/characters/kinds/CharacterHuman_Soldier.h"
#include "tests/game/characters/CharacterTestSupport.h"

namespace guards_test {

using chars_test::kStep;

enum class Kind { Girl, Protecter, Soldier, BlackDog, WhiteDog };

inline const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::Girl: return "BeautifulGirl";
        case Kind::Protecter: return "Protecter";
        case Kind::Soldier: return "Soldier";
        case Kind::BlackDog: return "BlackDog";
        case Kind::WhiteDog: return "WhiteDog";
    }
    return "";
}

inline const char* KindType(Kind kind) {
    switch (kind) {
        case Kind::Girl: return "CharacterHuman_BeautifulGirl";
        case Kind::Protecter: return "CharacterHuman_Protecter";
        case Kind::Soldier: return "CharacterHuman_Soldier";
        case Kind::BlackDog: return "CharacterAnimal_BlackDog";
        case Kind::WhiteDog: return "CharacterAnimal_WhiteDog";
    }
    return "";
}

// An instance of the kind's prefab named `name` (also its id) at (x, 0), its kind's fields
// overridden by `fields`. A `"lover"` entry names the id of the lover, set as a map author does:
// `loveState.lover` alone, the heart emoji staying the prefab's own.
inline nlohmann::json Place(Kind kind, const std::string& name, float x, nlohmann::json fields = nlohmann::json::object()) {
    if (fields.contains("lover")) {
        fields["loveState"] = {{"lover", {{"ref", fields["lover"]}}}};
        fields.erase("lover");
    }
    nlohmann::json entry = {{"prefab", std::string("prefabs/characters/") + KindName(kind) + ".json"},
                            {"name", name},
                            {"id", name},
                            {"transform", {{"position", {x, 0, 0}}}}};
    if (!fields.empty()) entry["overrides"] = {{{"component", KindType(kind)}, {"fields", fields}}};
    return entry;
}

// A plain person with an id, to kiss, hit, guard or love.
inline nlohmann::json Someone(const std::string& name, float x, nlohmann::json fields = nlohmann::json::object()) {
    nlohmann::json person = chars_test::Person(name, x, "CharacterHuman", fields);
    person["id"] = name;
    return person;
}

inline nlohmann::json Post(const std::string& name, float x) {
    return {{"prefab", "prefabs/characters/GuardPost.json"}, {"name", name}, {"id", name}, {"transform", {{"position", {x, 0, 0}}}}};
}

class GuardTest : public chars_test::CharacterTest {
protected:
    CharacterBase& Character(const std::string& name) { return Get<CharacterBase>(name); }
    engine::Transform& T(const std::string& name) { return Find(name).GetTransform(); }
    int Health(const std::string& name) { return Character(name).characterStat.health; }
    std::string Anim(const std::string& name) { return Get<engine::Animator>(name + "/Visual").CurrentStateName(); }

    // The state the character shows: idle, hurt, shy, chasing, following, love, or none.
    std::string StateOf(const std::string& name) {
        CharacterBase& c = Character(name);
        const CharacterBaseState* s = c.CurrentState();
        if (!s) return "none";
        auto common = [&](auto& kind) -> std::string {
            if (s == &kind.idleState) return "idle";
            if (s == &kind.hurtState) return "hurt";
            return "";
        };
        std::string found;
        if (auto* k = dynamic_cast<CharacterHuman_BeautifulGirl*>(&c)) {
            found = common(*k);
            if (s == &k->nauseaState) found = "shy";
            if (s == &k->chasingState) found = "chasing";
            if (s == &k->LoveState()) found = "love";
        } else if (auto* k = dynamic_cast<CharacterHuman_Protecter*>(&c)) {
            found = common(*k);
            if (s == &k->nauseaState) found = "shy";
            if (s == &k->chasingState) found = "chasing";
        } else if (auto* k = dynamic_cast<CharacterHuman_Soldier*>(&c)) {
            found = common(*k);
            if (s == &k->LoveState()) found = "love";
        } else if (auto* k = dynamic_cast<CharacterAnimal_BlackDog*>(&c)) {
            found = common(*k);
            if (s == &k->LoveState()) found = "love";
        } else if (auto* k = dynamic_cast<CharacterAnimal_WhiteDog*>(&c)) {
            found = common(*k);
            if (s == &k->nauseaState) found = "shy";
            if (s == &k->followState) found = "following";
            if (s == &k->LoveState()) found = "love";
        }
        return found.empty() ? "other" : found;
    }

    void FallInLove(const std::string& name) { dynamic_cast<ILover&>(Character(name)).ChangeToLoveState(); }
    void Kill(const std::string& name, const std::string& by) {
        Character(name).TakeHit(Character(name).characterStat.health, &T(by));
    }
    int Count(const std::string& sound) {
        int n = 0;
        for (const std::string& s : Sounds()) n += s == sound;
        return n;
    }
    // Frames until the character leaves `state`, at most `limit` seconds.
    double SecondsIn(const std::string& name, const std::string& state, double limit = 5) {
        int frames = 0;
        while (StateOf(name) == state && frames * kStep < limit) {
            Frames(1);
            ++frames;
        }
        return frames * kStep;
    }
};

}  // namespace guards_test
