#pragma once
// The studio framework's shared helpers.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "game/flow/PlayerData.h"
#include "game/flow/VantGameConfig.h"
#include "game/foundation/Extensions.h"
#include "game/screens/popup/PopupType.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace Vantrix {

class GameUtils {
public:
    // The settings file's record when the file exists (nothing when it holds another class or
    // cannot be read); otherwise the defaults overlaid by the "VantGameConfig" asset. Read anew at
    // every call.
    static std::optional<VantGameConfig> LoadSDKSettings();

    // Opens the store page of this application ("market://details?id=" and its identifier);
    // `gameId` is not used.
    static void OpenAppStoreGame(const std::string& gameId = "");
    static void ShowDialog(PopupType type);  // a fresh copy of the popup canvas "UIs/UICanvas"

    using FunctionType = std::function<void()>;

    static inline VantGameConfig staticVantGameConfig{};  // nothing reads it
    static inline PopupType m_PopupType{};                // nothing reads or writes it

    template <class T>
    static std::vector<T> AddItemToArray(const std::vector<T>& array, const T& itemToAdd) {
        return Lumeno::Extensions::AddItemToArray(array, itemToAdd);
    }
    template <class T>
    static std::vector<T> Reverse(const std::vector<T>& array) {
        return Lumeno::Extensions::Reverse(array);
    }
    template <class E>
    static E ToEnum(const std::string& value) {
        return Lumeno::Extensions::ToEnum<E>(value);
    }

    static std::string GetRuntimeInternetStatus();  // "ReachableInternet" or "NoInternet"

    // The framework's own player file, named in the online settings ("frameworkPlayerFile"); it is
    // never the game's player file. Nothing when the settings cannot be read (logged).
    static std::optional<std::string> PlayerDataPath();
    // Writes the record whole, creating or replacing the file; a failed write is logged and leaves
    // the previous file whole.
    static void SavePlayerData(const PlayerData& data);
    // A fresh record (with a warning) when there is no file; null when the file holds another
    // class, cannot be read, or the settings that name it cannot be read (the reason is logged).
    static std::shared_ptr<PlayerData> LoadPlayerData();
    // Writes a copy of the record to the settings file that LoadSDKSettings reads.
    static void SaveSDKSettings(const VantGameConfig& data);

    static void ScaleIn(engine::GameObject* /*inObject*/) {}
    // Runs the function through ExcuteFunction without delay.
    static void excuteFunction(FunctionType function) { ExcuteFunction(std::move(function), 0); }
    // Calls the function after delayTime seconds of game time, on the framework manager's routines;
    // nothing (an error logged) while there is no framework manager.
    static void ExcuteFunction(FunctionType function, float delayTime);
    static void RequestPermission(engine::Component* /*hostComponent*/) {}

private:
    static engine::Routine ScaleInAnim(engine::GameObject& inObject);
};

// Values of the framework that nothing reads: the empty text and the host of an online check
// (the online settings' "onlineCheckHost"; empty when they cannot be read).
class UniversalEnum {
public:
    static inline const std::string String_Empty;
    static const std::string& WebHtml_isOnline();
};

}  // namespace Vantrix
