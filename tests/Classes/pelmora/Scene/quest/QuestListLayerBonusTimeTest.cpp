// The quest list's bonus-hour chain on the main-road account: the setting, choice and
// confirmation popups, the back key through them, and one registration for one OK.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Scene/quest/QuestListLayer.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/MAppConfig.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/TEventBonusEffectTimeDao.h"
#include "Classes/pelmora/parts/common/LoadingLayerModule.h"
#include "Classes/pelmora/parts/common/PopupButton.h"
#include "Classes/pelmora/parts/common/PopupItemBase.h"
#include "Classes/pelmora/parts/event/EventBonusTimePopup.h"
#include "engine/2d/Label.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/Scene/quest/QuestScreenFixture.h"

namespace {

using namespace std::chrono_literals;
using questscreen::topLayer;

// Drives the bonus-hour popups of a live quest list through their own buttons and the back key,
// against scripted server replies. The fixture opens the list, waits for a named popup to be fully
// open and presses its controls by layout member name; the tests fetch the popup again after every
// step instead of keeping an earlier pointer. The first test walks setting, choice and
// confirmation in both directions and ends in a stored registration. The second starts at the
// confirmation and has the registration refused.
class QuestListBonusTimeTest : public questscreen::QuestScreenFixture {
protected:
    // The stored hours live in a singleton, so they are dropped after each test. Otherwise the row
    // registered by the first test could still be there when the second one expects none for the
    // same account and event.
    void TearDown() override {
        TEventBonusEffectTimeDao::destroyInstance();
        QuestScreenFixture::TearDown();
    }
    static void appConfig(const char* name, const char* value) {
        MAppConfig row;
        row.name = name;
        row.val = value;
        MAppConfigDao::updateEntity(row);
    }
    // Returns nullptr if the list is not ready within 10 seconds, so callers assert on the result.
    // Ready includes an enabled back key, which the tests use to walk through the popups. The
    // layer is tested first in the condition because the later part dereferences it.
    QuestListLayer* openList() {
        ConfigQuest* quest = ConfigQuest::getInstance();
        quest->areaGroupId = 1;
        quest->selectAreaId = 1;
        app->changeSceneExec(
            SceneBuildInfo(SCENE_QUEST_LIST, new QuestListLayerParameter(SCENE_QUEST_MAP_DETAIL, 1, false)));
        if (!pumpUntil(
                [&] {
                    return topLayer<QuestListLayer>() && idle() &&
                           topLayer<QuestListLayer>()->_isBackKeyEnabled;
                },
                10s))
            return nullptr;
        return topLayer<QuestListLayer>();
    }
    // The popup of that name on the list once it is open.
    template <class T> T* openPopup(QuestListLayer* list, const char* name) {
        // A missing child and one of another type both cast to nullptr, so either just keeps the
        // wait going for up to 3 seconds. The state is checked again afterwards because a timeout
        // can leave a popup that exists but is not open.
        T* popup = nullptr;
        pumpUntil(
            [&] {
                popup = dynamic_cast<T*>(list->getChildByName(name));
                return popup && popup->getState() == PelmoraPopupBase::kOpen;
            },
            3s);
        return popup && popup->getState() == PelmoraPopupBase::kOpen ? popup : nullptr;
    }
    static void press(PartsBaseObj& part, const char* member) {
        auto* button = dynamic_cast<engine::ControlButton*>(part.getObject(member));
        // A fatal assertion in a helper returns from the helper only: the test is marked failed
        // but runs on after this call.
        ASSERT_NE(button, nullptr) << member;
        button->sendActionsForControlEvents(32);
    }
    static std::string label(PartsBaseObj& part, const char* member) {
        auto* l = dynamic_cast<engine::Label*>(part.getObject(member));
        // The placeholder keeps a missing label distinct from one that is present but empty.
        return l ? l->getString() : "<none>";
    }
};

TEST_F(QuestListBonusTimeTest, TheChosenHoursAreRegisteredOnceAndTheBackKeyWalksBack) {
    reachHome({SCENE_QUEST_MEMBER, SCENE_SUPPORTER_EDIT});
    appConfig("event_bonus_time_effect_period", "2");
    appConfig("event_bonus_time_first_list", "8,9,10,11,12");
    appConfig("event_bonus_time_second_list", "18,19,20,21");
    appConfig("event_bonus_time_first_default", "10");
    appConfig("event_bonus_time_second_default", "20");
    QuestListLayer* list = openList();
    ASSERT_NE(list, nullptr);
    MPlanEvent event;
    event.planEventId = 5000000001LL;
    event.planEventType = 3;
    list->showChangePopup(10, 20, event, nullptr);

    auto* setting = openPopup<EventBonusTimePopup>(list, "QuestListLayer-BonusTimePopup");
    ASSERT_NE(setting, nullptr);
    EXPECT_EQ(label(*setting, "firstTime"), "10:00");
    press(*setting, "btn_first");
    auto* choose = openPopup<EventSelectBonusTimePopup>(list, "QuestListLayer-BonusTimeSelectPopup");
    ASSERT_NE(choose, nullptr);
    EXPECT_EQ(choose->getOfferedHours(), (std::vector<std::string>{"8", "9", "10", "11", "12"}));
    // The back key keeps the first window at its default.
    list->keyBackClicked(nullptr);
    setting = openPopup<EventBonusTimePopup>(list, "QuestListLayer-BonusTimePopup");
    ASSERT_NE(setting, nullptr);
    press(*setting, "btn_first");
    choose = openPopup<EventSelectBonusTimePopup>(list, "QuestListLayer-BonusTimeSelectPopup");
    ASSERT_NE(choose, nullptr);
    // Row indexes start at 0, so index 1 of the offered 8, 9, 10, 11, 12 is hour 9.
    engine::TableViewCell* cell = choose->tableCellAtIndex(choose->getTableView(), 1);
    auto* row =
        dynamic_cast<EventSelectBonusTimeItem*>(cell->getChildByTag(EventSelectBonusTimePopup::kRowTag));
    ASSERT_NE(row, nullptr);
    press(*row, "btn_select");
    setting = openPopup<EventBonusTimePopup>(list, "QuestListLayer-BonusTimePopup");
    ASSERT_NE(setting, nullptr);
    // Only the first window was chosen anew, 10 to 9; the second still has the 20 passed to
    // showChangePopup.
    EXPECT_EQ(setting->getSelectedFirst(), 9);
    EXPECT_EQ(setting->getSelectedSecond(), 20);
    press(*setting, "btn_change");
    auto* confirm = openPopup<EventChangeBonusTimePopup>(list, "QuestListLayer-BonusTimeConfirmPopup");
    ASSERT_NE(confirm, nullptr);
    // The end is the start plus the configured effect period: 9 + 2 gives 11:00.
    EXPECT_EQ(label(*confirm, "firstTime"), "9:00~11:00");
    // Back from the confirmation returns to the setting popup without losing the choice: the
    // request checked further down still carries 9 and 20.
    list->keyBackClicked(nullptr);
    setting = openPopup<EventBonusTimePopup>(list, "QuestListLayer-BonusTimePopup");
    ASSERT_NE(setting, nullptr);
    press(*setting, "btn_change");
    confirm = openPopup<EventChangeBonusTimePopup>(list, "QuestListLayer-BonusTimeConfirmPopup");
    ASSERT_NE(confirm, nullptr);

    // The reply has to be in place before the button sends the request. The event id travels as a
    // string and is larger than 32 bits can hold, so a narrowed id would show up in the checks
    // below.
    server->setReply("event/bonus-time/register",
                     R"({"status":0,"result":{"planEventId":"5000000001","firstTime":9,"secondTime":20}})");
    press(*confirm, "btn_ok");
    // The second press comes with no frame in between and must not send again; the count below
    // expects one request.
    press(*confirm, "btn_ok");
    list->keyBackClicked(nullptr); // while the hours are on their way: stays
    ASSERT_TRUE(pumpUntil([&] { return list->getChildByName("QuestListLayer-BonusTimeCompletePopup"); }, 5s));
    EXPECT_EQ(count("event/bonus-time/register"), 1);
    EXPECT_EQ(currentType(), SCENE_QUEST_LIST);
    for (const fixture::RecordedRequest& r : server->requests())
        if (r.apiPath == "event/bonus-time/register") {
            // The id is expected in quotes and the hours as bare numbers, so the JSON types are
            // checked along with the values.
            EXPECT_NE(r.paramText.find(R"("planEventId":"5000000001")"), std::string::npos) << r.paramText;
            EXPECT_NE(r.paramText.find(R"("firstTime":9)"), std::string::npos) << r.paramText;
            EXPECT_NE(r.paramText.find(R"("secondTime":20)"), std::string::npos) << r.paramText;
        }
    EXPECT_EQ(TEventBonusEffectTimeDao::selectById(100001, 5000000001LL).firstTime, 9);
    // The wait above only needs the popup to exist. This one lasts until it is open, so that the
    // back key meets an open popup.
    auto* complete = openPopup<PelmoraPopupBase>(list, "QuestListLayer-BonusTimeCompletePopup");
    ASSERT_NE(complete, nullptr);
    list->keyBackClicked(nullptr);
    // Read before any further frame runs, while the closing popup is still a child of the list.
    EXPECT_EQ(complete->getState(), PelmoraPopupBase::kClosing);
    frames(30);
    ASSERT_NE(list->getLoadingLayerModule(), nullptr);
    EXPECT_EQ(list->getLoadingLayerModule()->getLoadingPart(), nullptr) << "the connecting cover is down";
}

// Hours the server no longer takes (63) send the player out of the list to the key-quest
// area; nothing is stored and the request is not sent again.
TEST_F(QuestListBonusTimeTest, HoursTheServerNoLongerTakesLeadBackToTheKeyQuestArea) {
    reachHome({SCENE_QUEST_MEMBER, SCENE_SUPPORTER_EDIT, SCENE_KEYQUEST_AREA});
    QuestListLayer* list = openList();
    ASSERT_NE(list, nullptr);
    MPlanEvent event;
    event.planEventId = 5000000001LL;
    event.planEventType = 3;
    // Enters the chain at its last step with the hours given directly, so this test sets none of
    // the event_bonus_time rows.
    list->showConfirmPopup(9, 20, event, nullptr);
    auto* confirm = openPopup<EventChangeBonusTimePopup>(list, "QuestListLayer-BonusTimeConfirmPopup");
    ASSERT_NE(confirm, nullptr);
    server->setReply("event/bonus-time/register", R"({"status":63})");
    press(*confirm, "btn_ok");
    PelmoraPopupBase* refused = nullptr;
    ASSERT_TRUE(pumpUntil(
        [&] {
            refused = list->getCurrentPopup();
            return refused && refused->getState() == PelmoraPopupBase::kOpen;
        },
        5s));
    EXPECT_EQ(refused->getTexts(),
              std::vector<std::string>{CCINIParserManager::getInstance()->getCNLang("01197")});
    EXPECT_EQ(list->getChildByName("QuestListLayer-BonusTimeCompletePopup"), nullptr);
    // An accountId of 0 is what the lookup gives when no row is stored for this account and event.
    EXPECT_EQ(TEventBonusEffectTimeDao::selectById(100001, 5000000001LL).accountId, 0);
    ASSERT_NE(refused->getFirstButtonGroup(), nullptr);
    // Fatal, because the next line indexes the first button without a check of its own.
    ASSERT_EQ(refused->getFirstButtonGroup()->getButtonList().size(), 1u);
    refused->getFirstButtonGroup()->getButtonList()[0]->execPressedButton();
    EXPECT_TRUE(reach(SCENE_KEYQUEST_AREA));
    // Counted after the scene change, so a repeat sent while leaving the list would be noticed
    // too.
    EXPECT_EQ(count("event/bonus-time/register"), 1);
}

} // namespace
