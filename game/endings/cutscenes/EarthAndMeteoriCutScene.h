#pragma once
// The three short earth-and-meteor sequences that play between the end of play and the ending's
// cut scene. Each starts from the layout saved by the first sequence of the scene. The timelines
// are owned by this component: if it or a moving part is destroyed they end killed, and the member
// tasks awaiting them never go on.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/routine/Task.h"

class EarthAndMeteoriCutScene final : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> meteoriTrans, earthTrans, nuclearBombTrans, flashTrans;
    // In the scene's world units: how high the bomb climbs before it falls back, and the flash's
    // final scale.
    float bombRiseDistance = 500;
    float flashScale = 50;

    engine::Task<> MeteoriCollid();
    engine::Task<> NuclearToEarth();
    engine::Task<> NuclearToMeteori();
    void SavePosition();
    void ResetState();

    // The sequence object of a selection, or a clear failure when the scene no longer has it.
    static EarthAndMeteoriCutScene& Require(const engine::Ref<EarthAndMeteoriCutScene>& scene);

private:
    // Hides the two parts the sequence brought together and the flash, then the scene after a pause.
    engine::Task<> EndSequence(engine::Transform& struck, engine::Transform& striker);
    void RequireParts() const;

    engine::Vector3 earthStartPos{}, meteoriStartPos{}, nuclearStartPos{}, flashStartPos{};
    bool wasSavePosition = false;
};
