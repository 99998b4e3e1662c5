/*
 * Describes the foundation components, their records and one enumeration to the engine's type
 * registry under text names. Each entry ties a name to a C++ type and chains the fields and
 * methods that are to be known by name. These names are separate from the C++ identifiers:
 * renaming a member leaves its registered name as it was, while editing a string changes the name
 * a lookup must use. RegisterFoundationTypes has to run before anything looks these types up.
 */
#include "game/foundation/FoundationTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/ObjectPoolerManager.h"
#include "game/foundation/PoolSupporter.h"
#include "game/foundation/SoundManager.h"
#include "game/foundation/SoundVolumeController.h"
#include "game/foundation/Test.h"
#include "game/foundation/TestSave.h"
#include "game/foundation/VibrationHandler.h"

namespace game {

// Members are handed over as member pointers, so a non-public one can be listed only if its class
// makes this function a friend.
void RegisterFoundationTypes(engine::TypeRegistry& r) {
    r.RegisterComponent<EventManager>("EventManager").Field("isKeptAcrossScenes", &EventManager::isKeptAcrossScenes);

    // Extensions::ToEnum searches such a table and throws when the enumeration is not registered.
    // It ignores letter case, so the text music gives Sound::Type::MUSIC. A new enumerator needs
    // its own pair here before its name can be converted.
    r.RegisterEnum<Sound::Type>("Sound.Type", {{"MUSIC", Sound::Type::MUSIC}, {"EFFECT", Sound::Type::EFFECT}});
    r.RegisterRecord<Sound>("Sound")
        .Field("name", &Sound::name)
        .Field("clip", &Sound::clip)
        .Field("volume", &Sound::volume)
        .Field("pitch", &Sound::pitch)
        .Field("source", &Sound::source)
        .Field("isLoop", &Sound::isLoop)
        .Field("type", &Sound::type);
    r.RegisterComponent<SoundManager>("SoundManager")
        .Field("sortSource", &SoundManager::sortSource)
        .Field("longSource", &SoundManager::longSource)
        .Field("sounds", &SoundManager::sounds)
        .Method("PlayBGM", &SoundManager::PlayBGM)
        .Method("StopLoopSound", &SoundManager::StopLoopSound)
        .Method("StopBackGroundMusic", &SoundManager::StopBackGroundMusic)
        .Method("PlayBackGroundMusic", &SoundManager::PlayBackGroundMusic)
        .Method("SetSoundOn", &SoundManager::SetSoundOn)
        .Method("SetMusicOn", &SoundManager::SetMusicOn)
        .Method("SetVibrateOn", &SoundManager::SetVibrateOn)
        .Method("SetSoundVolume", &SoundManager::SetSoundVolume);
    r.RegisterComponent<SoundVolumeController>("SoundVolumeController")
        .Field("slider", &SoundVolumeController::slider)
        .Method("OnValueChange", &SoundVolumeController::OnValueChange);

    // The word template is reserved in C++, so the member is called template_ while its registered
    // name has no underscore.
    r.RegisterRecord<ObjectPoolerManager::Pool>("ObjectPoolerManager.Pool")
        .Field("tag", &ObjectPoolerManager::Pool::tag)
        .Field("template", &ObjectPoolerManager::Pool::template_)
        .Field("size", &ObjectPoolerManager::Pool::size);
    r.RegisterComponent<ObjectPoolerManager>("ObjectPoolerManager")
        .Field("pools", &ObjectPoolerManager::pools)
        .Field("bloodVfx", &ObjectPoolerManager::bloodVfx)
        .Field("bullet", &ObjectPoolerManager::bullet)
        .Field("heartExplosion", &ObjectPoolerManager::heartExplosion);
    r.RegisterComponent<PoolSupporter>("PoolSupporter")
        .Field("timer", &PoolSupporter::timer)
        .Field("key", &PoolSupporter::key)
        .Method("ToPool", &PoolSupporter::ToPool);

    // Registers the type name alone, with no fields or methods to be found by name.
    r.RegisterComponent<VibrationHandler>("VibrationHandler");
    r.RegisterComponent<Test>("Test")
        .Field("target", &Test::target)
        .Field("enemy", &Test::enemy)
        .Field("vt2", &Test::vt2)
        .Method("TestCode", &Test::TestCode);
    r.RegisterRecord<TestSave>("TestSave").Field("gridPos", &TestSave::gridPos);
}

}  // namespace game
