#pragma once
// A headless engine with the game's types registered, in a fresh data folder, and builders for the
// pieces of a game scene made in code: the ending manager with its counters and lists, a dialogue
// runner with its labels, cut scenes and the game-state manager.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/GameRegistration.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/data/SceneLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/endings/GameEndingManager.h"
#include "game/endings/cutscenes/CutSceneManager.h"
#include "game/endings/cutscenes/FirstCutScene.h"
#include "game/endings/cutscenes/NormalEndCutScene.h"
#include "game/endings/dialogue/DialogueSystem.h"

namespace endings_testing {

class Rig {
public:
    explicit Rig(const std::string& name)
        : dataDir_(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()))) {
        std::filesystem::remove_all(dataDir_);
        std::filesystem::create_directories(dataDir_);
        engine::EngineConfig config;
        config.dataDir = dataDir_.string();
        engine_ = std::make_unique<engine::Engine>(std::move(config));
        game::RegisterGameTypes();
    }
    ~Rig() {
        engine_.reset();
        std::filesystem::remove_all(dataDir_);
    }
    engine::Engine& Engine() { return *engine_; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_->RunFrame();
    }
    std::string DataFile(const std::string& file) const { return (dataDir_ / file).string(); }

    // A dialogue runner whose popup, labels, avatar and triangle are children of one object.
    DialogueSystem& MakeDialogueSystem() {
        auto& root = engine::GameObject::Create("Dialogue");
        auto& popup = engine::GameObject::Create("Popup", &root.GetTransform());
        auto& name = engine::GameObject::Create("Name", &popup.GetTransform()).AddComponent<engine::Text>();
        auto& avatar = engine::GameObject::Create("Avatar", &popup.GetTransform()).AddComponent<engine::Image>();
        auto& sentence = engine::GameObject::Create("Sentence", &popup.GetTransform()).AddComponent<engine::Text>();
        auto& tri = engine::GameObject::Create("Triangle", &popup.GetTransform());
        popup.SetActive(false);
        auto& system = root.AddComponent<DialogueSystem>();
        system.talkerName = &name;
        system.talkerAvatar = &avatar;
        system.sentenceTxt = &sentence;
        system.triIcon = &tri.GetTransform();
        system.dialoguePopup = &popup;
        return system;
    }

    static std::shared_ptr<TrackingValue> Counter(TrackingValueKey key, int start = 0) {
        auto value = std::make_shared<TrackingValue>();
        value->valueKey = key;
        value->startValue = start;
        value->currentValue = start;
        return value;
    }

    static std::shared_ptr<GameEndingSO> Ending(const std::string& name, std::vector<Condition> conditions = {},
                                                bool lockEnd = false) {
        auto ending = std::make_shared<GameEndingSO>();
        ending->endingName = name;
        ending->hint = name + " hint";
        ending->conditions = std::move(conditions);
        ending->lockEnd = lockEnd;
        return ending;
    }

private:
    std::filesystem::path dataDir_;
    std::unique_ptr<engine::Engine> engine_;
};

inline Dialogue OneLineDialogue(const std::string& speaker, const std::string& line) {
    Dialogue dialogue;
    Dialog turn;
    turn.talkerName = speaker;
    Sentence sentence;
    sentence.sentence = line;
    turn.sentences.push_back(std::move(sentence));
    dialogue.dialogs.push_back(std::move(turn));
    return dialogue;
}

}  // namespace endings_testing

#include "engine/storage/SaveStore.h"
#include "engine/ui/OpacityGroup.h"
#include "game/flow/GamePlayManager.h"
#include "game/flow/GamePlayTimer.h"
#include "game/screens/GamePlayUIController.h"
#include "game/screens/TutorialUIHandler.h"

namespace endings_testing {

// The pieces of a game scene that a game needs to run: the dialogue runner, the intro cut scene,
// the ending manager (lists left to the test), the interface root with its how-to-play panel, the
// clock display and the game-state manager. Made before the first frame, so their first frames
// run in frame 1.
struct GameScene {
    DialogueSystem* dialogue = nullptr;
    FirstCutScene* intro = nullptr;
    CutSceneManager* cutScenes = nullptr;
    GameEndingManager* endings = nullptr;
    TutorialUIHandler* tutorial = nullptr;
    GamePlayUIController* ui = nullptr;
    GamePlayTimer* timer = nullptr;
    GamePlayManager* manager = nullptr;

    explicit GameScene(Rig& rig, float playTime = 60, const std::string& introLine = "Hi") {
        dialogue = &rig.MakeDialogueSystem();
        auto& introObject = engine::GameObject::Create("Intro");
        intro = &introObject.AddComponent<FirstCutScene>();
        intro->cutSceneName = CutSceneName::FirstCutScene;
        intro->dialogue = OneLineDialogue("Anchor", introLine);
        FirstCutScene* introRef = intro;
        intro->dialogue.successEvent.AddListener([introRef] { introRef->SuccessEvent(); });
        cutScenes = &engine::GameObject::Create("CutScenes").AddComponent<CutSceneManager>();
        cutScenes->cutScenes.push_back(engine::Ref<CutScene>(intro));
        endings = &engine::GameObject::Create("Endings").AddComponent<GameEndingManager>();

        auto& canvas = engine::GameObject::Create("Canvas");
        ui = &canvas.AddComponent<GamePlayUIController>();
        auto& tutorialObject = engine::GameObject::Create("Tutorial", &canvas.GetTransform());
        auto& group = tutorialObject.AddComponent<engine::OpacityGroup>();
        tutorial = &tutorialObject.AddComponent<TutorialUIHandler>();
        tutorial->canvasGroup = &group;
        tutorialObject.SetActive(false);
        ui->uiHandlerObserver.tutorialUIHandler = tutorial;

        auto& clock = engine::GameObject::Create("Clock", &canvas.GetTransform());
        auto& clockText = clock.AddComponent<engine::Text>();
        auto& word = engine::GameObject::Create("Word", &clock.GetTransform()).AddComponent<engine::Text>();
        timer = &clock.AddComponent<GamePlayTimer>();
        timer->timerTxt = &clockText;
        timer->readyTimeTxt = &word;

        manager = &engine::GameObject::Create("GamePlay").AddComponent<GamePlayManager>();
        manager->gamePlayTime = playTime;
    }

    // Marks the very first game as played, so the intro goes straight to "READY".
    static void NotTheFirstGame() { engine::SaveStore::Save("FirstGame", false); }
};

}  // namespace endings_testing
