/*
 * Checks the home menu and its ending list by calling their click handlers directly, with no input
 * or taps. The fixture saves the unlocked endings, loads the home scene and looks up the two
 * handlers that the tests work with. Since the menu and the list swap places through fades, frames
 * must be stepped after opening or closing before the active states are read. Pages, arrows,
 * cards, popups and hints are then checked through the handlers' fields and the scene's objects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/data/SceneLoader.h"
#include "engine/render/Renderer.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Button.h"
#include "game/endings/dialogue/DialogueSystem.h"
#include "game/screens/EndingCad.h"
#include "game/screens/EndingListUIHandler.h"
#include "game/screens/HomeSceneSelectorUIHandler.h"
#include "tests/game/endings/EndingsRig.h"

using endings_testing::Rig;

namespace {

// The authored home scene, opened on its own (no first scene), drawn small.
class HomeScreensTest : public ::testing::Test {
protected:
    // The order matters: the saved list and the output size are in place before the scene loads,
    // so its objects cannot start from older values. With no argument an empty list is saved, so
    // nothing is unlocked.
    explicit HomeScreensTest(std::vector<std::string> unlocked = {}) : rig("home-screens") {
        engine::SaveStore::Save("UnlockedEndings", unlocked);
        engine::Renderer::Current().SetOutputSize(160, 90);
        engine::SceneLoader::LoadScene("HomeScene");
        rig.Frames(2);
        menu = Find("HomeCanvas/Menu")->GetComponent<HomeSceneSelectorUIHandler>();
        list = Find("HomeCanvas/EndingList")->GetComponent<EndingListUIHandler>();
    }
    // Splits at the first slash: "HomeCanvas/EndingList/Page1" looks up the root "HomeCanvas",
    // then "EndingList/Page1" below it. Inactive objects are found too, which the constructor
    // relies on, as the list is closed at that point. A missing root or child gives null.
    static engine::GameObject* Find(const std::string& path) {
        auto& scene = engine::SceneManager::Current().ActiveScene();
        const size_t slash = path.find('/');
        engine::GameObject* root = scene.FindRoot(path.substr(0, slash));
        if (!root || slash == std::string::npos) return root;
        engine::Transform* t = root->GetTransform().Find(path.substr(slash + 1));
        return t ? &t->GetGameObject() : nullptr;
    }
    static EndingCad* Card(const std::string& page, const std::string& name) {
        engine::GameObject* card = Find("HomeCanvas/EndingList/" + page + "/Card_" + name);
        return card ? card->GetComponent<EndingCad>() : nullptr;
    }
    // Twenty frames outlast the menu's fade-out, after which the list is active and the menu is
    // not.
    void OpenList() {
        menu->EndingListBtnClick();
        rig.Frames(20);
    }

    Rig rig;
    HomeSceneSelectorUIHandler* menu = nullptr;
    EndingListUIHandler* list = nullptr;
};

// The second name differs from the card's "Murderer" in its first letter only, to show that names
// are matched by exact case.
class HomeWithUnlockedEndingsTest : public HomeScreensTest {
protected:
    HomeWithUnlockedEndingsTest() : HomeScreensTest({"NormalEnd", "murderer"}) {}
};

TEST_F(HomeScreensTest, TheMenuOpensTheListOnceAndItsCloseReArmsTheMenu) {
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->GetGameObject().ActiveSelf());
    menu->EndingListBtnClick();
    menu->EndingListBtnClick();  // during the menu's fade-out: already cleared
    EXPECT_FALSE(menu->canClickBtn);
    rig.Frames(20);
    EXPECT_TRUE(list->GetGameObject().ActiveSelf());
    EXPECT_FALSE(menu->GetGameObject().ActiveSelf());
    // Repeated because each close has to give the menu its clicks back; if one did not, the next
    // open would be ignored and a later round would fail.
    for (int visit = 0; visit < 3; ++visit) {
        list->CloseBtnClick();
        rig.Frames(20);
        EXPECT_TRUE(menu->canClickBtn);
        EXPECT_TRUE(menu->GetGameObject().ActiveSelf());
        EXPECT_FALSE(list->GetGameObject().ActiveSelf());
        menu->EndingListBtnClick();
        rig.Frames(20);
    }
}

// The page index stays within 0 and 1: left on page 0 and right on page 1 change nothing. Closing
// does not reset it, so the list comes back on page 1.
TEST_F(HomeScreensTest, ArrowsMoveBetweenPagesOnlyInsideTheListAndAReopenedListKeepsItsPage) {
    OpenList();
    auto* page1 = Find("HomeCanvas/EndingList/Page1");
    auto* page2 = Find("HomeCanvas/EndingList/Page2");
    ASSERT_TRUE(page1 && page2);
    list->LeftArrowClick();
    EXPECT_EQ(list->CurrentPage(), 0);
    list->RightArrowClick();
    EXPECT_EQ(list->CurrentPage(), 1);
    EXPECT_FALSE(page1->ActiveSelf());
    EXPECT_TRUE(page2->ActiveSelf());
    list->RightArrowClick();
    EXPECT_EQ(list->CurrentPage(), 1);
    list->CloseBtnClick();
    rig.Frames(20);
    menu->EndingListBtnClick();
    rig.Frames(20);
    EXPECT_EQ(list->CurrentPage(), 1);
    EXPECT_TRUE(page2->ActiveSelf());
}

TEST_F(HomeScreensTest, OnlyTheArrowsThatLeadSomewhereShow) {
    OpenList();
    auto* left = Find("HomeCanvas/EndingList/LeftArrow");
    auto* right = Find("HomeCanvas/EndingList/RightArrow");
    ASSERT_TRUE(left && right);
    ASSERT_EQ(list->CurrentPage(), 0);
    EXPECT_FALSE(left->ActiveSelf()) << "nothing before the first page";
    EXPECT_TRUE(right->ActiveSelf());
    list->RightArrowClick();
    ASSERT_EQ(list->CurrentPage(), 1);
    EXPECT_TRUE(left->ActiveSelf());
    EXPECT_FALSE(right->ActiveSelf()) << "nothing after the last page";
    list->LeftArrowClick();
    EXPECT_FALSE(left->ActiveSelf());
    EXPECT_TRUE(right->ActiveSelf());
}

TEST_F(HomeWithUnlockedEndingsTest, CardsFollowTheSavedListExactlyAndOnlyUnlockedOnesOfferAReplay) {
    OpenList();
    EndingCad* normal = Card("Page1", "NormalEnd");
    EndingCad* murderer = Card("Page1", "Murderer");
    ASSERT_TRUE(normal && murderer);
    EXPECT_TRUE(normal->wasLocked);     // unlocked
    EXPECT_FALSE(murderer->wasLocked);  // saved in another letter case: locked
    EXPECT_TRUE(normal->tick->ActiveSelf());
    EXPECT_FALSE(normal->lockImg->ActiveSelf());
    EXPECT_TRUE(murderer->lockImg->ActiveSelf());
    EXPECT_EQ(normal->endingName->GetText(), "NormalEnd");
    ASSERT_TRUE(normal->endingImg->sprite);

    // The locked card goes first, while the popup is still closed, so a popup opened by it could
    // not be mistaken for the unlocked card's.
    murderer->WatchEnding();
    EXPECT_FALSE(list->watchEndingPopup->ActiveSelf());
    normal->WatchEnding();
    EXPECT_TRUE(list->watchEndingPopup->ActiveSelf());
    ASSERT_TRUE(list->RememberedEnding());
    EXPECT_EQ(list->RememberedEnding()->endingName, "NormalEnd");
    // The remembered ending and its outcome are separate records with names of their own; the
    // replay needs both, the outcome for the sequence and the ending for the dialogue.
    EXPECT_EQ(list->RememberedOutcome()->endingName, "MeteoriCollid");

    // The replay starts once: the sequence plays, then the ending's dialogue.
    list->WatchEndingBtnClick();
    list->WatchEndingBtnClick();
    // Stops at the first frame in which the dialogue shows, so the talker's name is read from its
    // opening. The 400 frames only bound the wait if it never appears.
    for (int i = 0; i < 400 && !DialogueSystem::Instance->IsShowing(); ++i) rig.Frames(1);
    ASSERT_TRUE(DialogueSystem::Instance->IsShowing());
    EXPECT_EQ(DialogueSystem::Instance->talkerName->GetText(), "Narrator");
}

// The hint event is static and can be raised with the list closed. The list must ignore it then,
// and the same event must open the popup with its text once the list is open.
TEST_F(HomeScreensTest, AHintArrivesOnlyWhileTheListIsOpen) {
    EndingCad::OnHintBtnClick->Invoke("closed");
    EXPECT_FALSE(list->hintPopup->ActiveSelf());
    OpenList();
    EndingCad::OnHintBtnClick->Invoke("Just wait.");
    EXPECT_TRUE(list->hintPopup->ActiveSelf());
    EXPECT_EQ(list->hintTxt->GetText(), "Just wait.");
    list->CloseHintBtnClick();
    EXPECT_FALSE(list->hintPopup->ActiveSelf());
}

}  // namespace
