/*
 * Plays three collisions between the earth, the meteor and the bomb as tween timelines. A sequence
 * puts the parts back through ResetState, turns the scene object on, awaits its timeline, then
 * passes the two parts that met to EndSequence, which clears the stage. All three work on the same
 * four transforms and one set of saved positions, so a sequence must end before the next begins: a
 * second ResetState would pull the parts back in mid-flight.
 */
#include "game/endings/cutscenes/EarthAndMeteoriCutScene.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/routine/Delay.h"
#include "engine/tween/Tweens.h"
#include "game/endings/GameSounds.h"
#include "game/flow/GameConfig.h"

namespace {
constexpr double kPauseMs = 300;
constexpr float kFlashSeconds = 1.0f;

// Turns t about z so that its up axis points along direction (the sprites lie in the x-y plane).
void PointUpAlong(engine::Transform& t, engine::Vector3 direction) {
    // A zero direction has no angle, so the part keeps the rotation it has.
    if (direction.x == 0 && direction.y == 0) return;
    // The angle is counted counter-clockwise from the up axis, hence the swapped and negated
    // arguments: up (0, 1) gives 0 degrees, right (1, 0) gives -90 and down (0, -1) half a turn.
    const float degrees = std::atan2(-direction.x, direction.y) * 180.0f / 3.14159265358979f;
    t.SetRotation(engine::Quaternion::Euler(0, 0, degrees));
}

void Show(engine::Transform& t, bool shown) { t.GetGameObject().SetActive(shown); }

// The sequence step where the flash appears with the earth's explosion.
auto EarthExplodes(engine::Transform& flash) {
    // The callback runs later, from the timeline, and holds the flash by reference, so the
    // transform must outlive the sequence.
    return [&flash] {
        Show(flash, true);
        GameSounds::PlayEffect(GameConfig::EARTH_EXPLOSION, 0.7f);
    };
}
}  // namespace

EarthAndMeteoriCutScene& EarthAndMeteoriCutScene::Require(const engine::Ref<EarthAndMeteoriCutScene>& scene) {
    if (!scene) throw std::runtime_error("EarthAndMeteoriCutScene: the selected sequence's scene object is gone");
    return *scene.Get();
}

void EarthAndMeteoriCutScene::RequireParts() const {
    if (!meteoriTrans || !earthTrans || !nuclearBombTrans || !flashTrans)
        throw std::runtime_error("EarthAndMeteoriCutScene on '" + GetGameObject().name +
                                 "': the meteor, earth, bomb and flash must all be set");
}

void EarthAndMeteoriCutScene::SavePosition() {
    // Later calls must not save again: by then the tweens have moved the parts, and their end
    // points would become the start layout.
    if (wasSavePosition) return;
    earthStartPos = earthTrans->LocalPosition();
    meteoriStartPos = meteoriTrans->LocalPosition();
    nuclearStartPos = nuclearBombTrans->LocalPosition();
    flashStartPos = flashTrans->LocalPosition();
    wasSavePosition = true;
}

void EarthAndMeteoriCutScene::ResetState() {
    RequireParts();
    SavePosition();
    earthTrans->SetLocalPosition(earthStartPos);
    meteoriTrans->SetLocalPosition(meteoriStartPos);
    nuclearBombTrans->SetLocalPosition(nuclearStartPos);
    // NuclearToMeteori moves the flash onto the meteor, so its place has to be restored for the
    // earth's explosions.
    flashTrans->SetLocalPosition(flashStartPos);
    // A finished sequence leaves the flash at flashScale, 50 by default; without this the next
    // flash would start at full size and show no growth.
    flashTrans->SetLocalScale({1, 1, 1});
    Show(*earthTrans, true);
    Show(*meteoriTrans, true);
    Show(*nuclearBombTrans, false);
    Show(*flashTrans, false);
}

engine::Task<> EarthAndMeteoriCutScene::EndSequence(engine::Transform& struck, engine::Transform& striker) {
    Show(struck, false);
    Show(striker, false);
    Show(*flashTrans, false);
    // Real time; a member task, so it never goes on once the scene's objects are destroyed.
    co_await engine::Delay::RealMilliseconds(kPauseMs);
    GetGameObject().SetActive(false);
}

engine::Task<> EarthAndMeteoriCutScene::MeteoriCollid() {
    ResetState();
    GameSounds::PlayEffect(GameConfig::METEORI_TRAIL, 0.7f);
    GetGameObject().SetActive(true);
    engine::Transform& flash = *flashTrans;
    // The earth's position is read while the timeline is built. The flight takes 2 s and the flash
    // 1 s, followed by the 0.3 s pause in EndSequence.
    auto sequence = engine::Tweens::CreateSequence(*this)
                        .Append(engine::Tweens::Move(*meteoriTrans, earthTrans->Position(), 2.0f).SetEase(engine::Ease::InQuint))
                        .AppendCallback(EarthExplodes(flash))
                        .Append(engine::Tweens::Scale(flash, flashScale, kFlashSeconds));
    co_await sequence.AwaitCompletion();
    co_await EndSequence(*earthTrans, *meteoriTrans);
}

engine::Task<> EarthAndMeteoriCutScene::NuclearToEarth() {
    ResetState();
    GetGameObject().SetActive(true);
    engine::Transform& bomb = *nuclearBombTrans;
    engine::Transform& flash = *flashTrans;
    Show(bomb, true);
    PointUpAlong(bomb, engine::Vector3::Up());
    // Read before the bomb moves, because it falls back to this very point: from y = 100 the
    // default rise takes it to 600 and back to 100, 1 s each way.
    const engine::Vector3 start = bomb.Position();
    const engine::Vector3 top = start + engine::Vector3::Up() * bombRiseDistance;
    auto sequence = engine::Tweens::CreateSequence(*this)
                        .Append(engine::Tweens::Move(bomb, top, 1.0f))
                        .AppendCallback([&bomb] { PointUpAlong(bomb, engine::Vector3::Up() * -1.0f); })
                        .Append(engine::Tweens::Move(bomb, start, 1.0f))
                        .AppendCallback(EarthExplodes(flash))
                        .Append(engine::Tweens::Scale(flash, flashScale, kFlashSeconds));
    co_await sequence.AwaitCompletion();
    co_await EndSequence(*earthTrans, *nuclearBombTrans);
}

engine::Task<> EarthAndMeteoriCutScene::NuclearToMeteori() {
    ResetState();
    GetGameObject().SetActive(true);
    engine::Transform& bomb = *nuclearBombTrans;
    engine::Transform& flash = *flashTrans;
    engine::Transform& meteor = *meteoriTrans;
    Show(bomb, true);
    // Aimed after the reset, so the angle comes from both start positions; the meteor stands still
    // here, so one turn holds for the whole flight.
    PointUpAlong(bomb, meteor.Position() - bomb.Position());
    auto sequence = engine::Tweens::CreateSequence(*this)
                        .Append(engine::Tweens::Move(bomb, meteor.Position(), 2.0f))
                        .AppendCallback([&flash, &meteor] {
                            Show(flash, true);
                            flash.SetPosition(meteor.Position());
                        })
                        .Append(engine::Tweens::Scale(flash, flashScale, kFlashSeconds));
    co_await sequence.AwaitCompletion();
    co_await EndSequence(*meteoriTrans, *nuclearBombTrans);
}
