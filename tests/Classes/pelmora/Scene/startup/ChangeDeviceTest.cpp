// The device change from the title's button: the sequence's requests and next screen,
// the check screen's entry popup, the local id check, the migration outcomes and what
// a successful move leaves on the device.
#include <algorithm>
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/startup/ChangeDeviceCheckLayer.h"
#include "Classes/pelmora/Scene/startup/ChangeDeviceSequenceManager.h"
#include "Classes/pelmora/core/PelmoraSaveDataManager.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/startup/ChangeDeviceCheckPopup.h"
#include "Classes/pelmora/parts/startup/ChangeDeviceErrorPopup.h"
#include "Classes/pelmora/parts/startup/ChangeDeviceSuccessPopup.h"
#include "engine/2d/Label.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/StartupRoadFixture.h"

namespace {

using namespace std::chrono_literals;

engine::ControlButton* findButton(engine::Node* node, const std::string& title) {
    if (auto* b = dynamic_cast<engine::ControlButton*>(node);
        b && b->getTitleForState(engine::Control::State::NORMAL) == title)
        return b;
    for (engine::Node* child : node->getChildren())
        if (engine::ControlButton* b = findButton(child, title)) return b;
    return nullptr;
}

// The entry's text fields by their layout names: the id, the password in plain characters and
// the masked one. A missing one has failed the test; callers stop.
struct Fields {
    engine::EditBox* account;
    engine::EditBox* plain;
    engine::EditBox* masked;
    explicit operator bool() const { return account && plain && masked; }
};
Fields fields(engine::Node* entry) {
    return {testsupport::findNamedAs<engine::EditBox>(entry, "_accountField"),
            testsupport::findNamedAs<engine::EditBox>(entry, "_passField"),
            testsupport::findNamedAs<engine::EditBox>(entry, "_passwordModePassField")};
}

class ChangeDeviceTest : public StartupRoadFixture {
protected:
    void TearDown() override {
        ChangeDeviceSequenceManager::destroyInstance();
        StartupRoadFixture::TearDown();
    }
    std::vector<std::string> calls() const {
        std::vector<std::string> out;
        for (const std::string& p : server->apiPaths())
            if (!p.empty()) out.push_back(p);
        return out;
    }
    ChangeDeviceCheckLayer* checkLayer() const {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene) return nullptr;
        for (engine::Node* child : scene->getChildren())
            if (auto* layer = dynamic_cast<ChangeDeviceCheckLayer*>(child)) return layer;
        return nullptr;
    }
    template <class T> T* popupNamed(const char* name) {
        ChangeDeviceCheckLayer* layer = checkLayer();
        if (!layer) return nullptr;
        auto* popup = dynamic_cast<T*>(layer->getChildByName(name));
        return popup && popup->getState() == PelmoraPopupBase::kOpen ? popup : nullptr;
    }
    // From the title's button to the check screen's open entry popup.
    ChangeDeviceCheckPopup* openCheckScreen() {
        openTitle();
        engine::ControlButton* button = findButton(title(), "Device change");
        if (!button) return nullptr;
        button->sendActionsForControlEvents(32u);
        if (!reach(SCENE_CHANGE_DEVICE_CHECK)) return nullptr;
        ChangeDeviceCheckPopup* entry = nullptr;
        pumpUntil(
            [&] {
                entry = popupNamed<ChangeDeviceCheckPopup>("ChangeDeviceCheckPopup");
                return entry != nullptr;
            },
            10s);
        return entry;
    }
    static void type(ChangeDeviceCheckPopup* entry, const std::string& account, const std::string& password) {
        const Fields f = fields(entry);
        if (!f) return;
        f.account->simulateTyping(account);
        f.masked->simulateTyping(password);
    }
};

TEST_F(ChangeDeviceTest, TheSequenceLogsInAsksForTheStatusAndOpensTheCheckOrTheRestoreEntrance) {
    struct Case {
        bool linkingActive;
        int screen;
    } cases[] = {{false, SCENE_CHANGE_DEVICE_CHECK}, {true, SCENE_RESTORE_ENTRANCE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.linkingActive);
        TearDown();
        SetUp();
        opened.clear();
        startServer("change-device");
        if (c.linkingActive) {
            server->setReply("account/change-device/status",
                             R"({"status":0,"result":{"isActivateIntegrate":true}})");
            recordScreen(SCENE_RESTORE_ENTRANCE);
        }
        openTitle();
        server->clearRequests();
        findButton(title(), "Device change")->sendActionsForControlEvents(32u);
        EXPECT_TRUE(StartPelmoraLayer::s_IsAlreadyTouched);
        ASSERT_TRUE(reach(c.screen));
        std::vector<std::string> expected = {"account/login", "account/change-device/status"};
        if (!c.linkingActive) {
            // The check screen logs in again before the entry popup.
            ASSERT_TRUE(
                pumpUntil([&] { return popupNamed<ChangeDeviceCheckPopup>("ChangeDeviceCheckPopup"); }, 10s));
            expected.push_back("account/login");
        }
        EXPECT_EQ(calls(), expected);
        EXPECT_EQ(ChangeDeviceSequenceManager::getInstance()->pendingSteps(), 0u);
    }
}

TEST_F(ChangeDeviceTest, OkShowsOnlyWithBothFieldsAndBothPasswordFieldsKeepOneText) {
    startServer("change-device");
    ChangeDeviceCheckPopup* entry = openCheckScreen();
    ASSERT_NE(entry, nullptr);
    engine::ControlButton* ok = findButton(entry, "OK");
    ASSERT_NE(ok, nullptr);
    engine::Node* greyed = ok->getParent()->getChildByName("_noEnableOkButton");
    ASSERT_NE(greyed, nullptr);
    auto okShown = [&] {
        EXPECT_NE(ok->isVisible(), greyed->isVisible());
        return ok->isVisible();
    };
    const Fields f = fields(entry);
    ASSERT_TRUE(f);
    EXPECT_FALSE(okShown());
    f.account->simulateTyping("123");
    EXPECT_FALSE(okShown());
    f.masked->simulateTyping("pass1");
    EXPECT_TRUE(okShown());
    // Masked first; the switch shows the same text in plain characters.
    EXPECT_TRUE(f.masked->isVisible());
    EXPECT_FALSE(f.plain->isVisible());
    findButton(entry, "Show password")->sendActionsForControlEvents(32u);
    engine::Node* checked = testsupport::findNamedAs(entry, "_checkedImage");
    ASSERT_NE(checked, nullptr);
    EXPECT_TRUE(checked->isVisible());
    EXPECT_TRUE(f.plain->isVisible());
    EXPECT_EQ(f.plain->getText(), "pass1");
    f.plain->simulateTyping("23");
    EXPECT_EQ(f.masked->getText(), "pass123");
    // The limits: 19 characters of id, 20 of password.
    f.account->simulateTyping(std::string(30, '9'));
    f.plain->simulateTyping(std::string(30, 'x'));
    EXPECT_EQ(entry->getAccountText().size(), 19u);
    EXPECT_EQ(entry->getPasswordText().size(), 20u);
    // An emptied id hides OK again once its editing ends.
    f.account->setText("");
    f.account->openKeyboard();
    f.account->closeKeyboard();
    EXPECT_FALSE(okShown());
}

TEST_F(ChangeDeviceTest, AccountIdsAreCheckedBeforeAnythingIsSent) {
    struct Case {
        const char* account;
        bool sent;
        const char* migrationId; // as the request carries it
        bool backKey = false;    // the error popup is left by the back key, not its button
    } cases[] = {
        {"000123", true, "123"},        {"12a3", false, nullptr},
        {"12 3", false, nullptr, true}, {"-123", false, nullptr},
        {"+123", false, nullptr},       {"9999999999999999999", false, nullptr}, // beyond the largest id
        {"000123", true, "123", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.account);
        TearDown();
        SetUp();
        startServer("change-device");
        server->setReply("account/change-device/migration",
                         R"({"status":0,"result":{"success":false,"sameDevice":false}})");
        ChangeDeviceCheckPopup* entry = openCheckScreen();
        ASSERT_NE(entry, nullptr);
        // Held, so that the fresh popup cannot be made where this one was.
        engine::RefPtr<ChangeDeviceCheckPopup> heldEntry(entry);
        server->clearRequests();
        type(entry, c.account, "pw 1");
        findButton(entry, "OK")->sendActionsForControlEvents(32u);
        ChangeDeviceErrorPopup* error = nullptr;
        ASSERT_TRUE(pumpUntil(
            [&] {
                error = popupNamed<ChangeDeviceErrorPopup>(ChangeDeviceCheckLayer::kErrorPopupName);
                return error != nullptr;
            },
            10s));
        // Refused locally: text 01430; refused by the server: text 01429.
        EXPECT_EQ(error->getMessage(), c.sent ? "The transfer code is wrong." : "Enter digits only.");
        const std::vector<fixture::RecordedRequest> sent = server->requests();
        ASSERT_EQ(sent.size(), c.sent ? 1u : 0u);
        if (c.sent) {
            EXPECT_EQ(sent[0].apiPath, "account/change-device/migration");
            EXPECT_EQ(sent[0].paramValue("migrationAccountId").value_or(""), c.migrationId);
            EXPECT_EQ(sent[0].paramValue("password").value_or(""), "pw 1"); // the password goes as typed
        }
        // Back, by the button or the key, leads to a fresh entry popup on the same screen.
        if (c.backKey) {
            // Once the entry popup has finished closing: the key during its closing leaves for
            // the title.
            ASSERT_TRUE(pumpUntil(
                [&] { return checkLayer()->getChildByName("ChangeDeviceCheckPopup") == nullptr; }, 5s));
            checkLayer()->keyBackClicked(nullptr);
        } else
            findButton(error, "Back")->sendActionsForControlEvents(32u);
        ChangeDeviceCheckPopup* fresh = nullptr;
        ASSERT_TRUE(pumpUntil(
            [&] {
                fresh = popupNamed<ChangeDeviceCheckPopup>("ChangeDeviceCheckPopup");
                return fresh != nullptr && fresh != entry;
            },
            5s));
        EXPECT_EQ(fresh->getAccountText(), "");
        EXPECT_EQ(currentType(), SCENE_CHANGE_DEVICE_CHECK);
    }
}

// The device's back key while the entry popup is still closing after OK leaves for the title.
TEST_F(ChangeDeviceTest, TheBackKeyWhileTheEntryCloses) {
    startServer("change-device");
    ChangeDeviceCheckPopup* entry = openCheckScreen();
    ASSERT_NE(entry, nullptr);
    type(entry, "12a3", "pw");
    findButton(entry, "OK")->sendActionsForControlEvents(32u);
    ASSERT_NE(checkLayer()->getChildByName("ChangeDeviceCheckPopup"), nullptr);
    engine::input::keyBack();
    EXPECT_TRUE(reach(SCENE_APP_TOP));
}

// Without a usable entry popup layout the screen is left for the previous one, at entry and
// when the error popup's back asks for a fresh entry popup.
TEST_F(ChangeDeviceTest, ADamagedEntryLayoutLeavesTheScreen) {
    struct Case {
        const char* name;
        bool afterError; // the layout is damaged once the screen has shown the entry popup
    } cases[] = {{"at entry", false}, {"after the error popup", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        startServer("change-device");
        const std::string layout = std::string(ChangeDeviceCheckPopup::kLayout) + ".ccbi";
        if (!c.afterError) {
            cutLayout(layout);
            openTitle();
            findButton(title(), "Device change")->sendActionsForControlEvents(32u);
            ASSERT_TRUE(reach(SCENE_CHANGE_DEVICE_CHECK));
        } else {
            ChangeDeviceCheckPopup* entry = openCheckScreen();
            ASSERT_NE(entry, nullptr);
            cutLayout(layout);
            type(entry, "12a3", "pw");
            findButton(entry, "OK")->sendActionsForControlEvents(32u);
            ChangeDeviceErrorPopup* error = nullptr;
            ASSERT_TRUE(pumpUntil(
                [&] {
                    error = popupNamed<ChangeDeviceErrorPopup>(ChangeDeviceCheckLayer::kErrorPopupName);
                    return error != nullptr;
                },
                10s));
            findButton(error, "Back")->sendActionsForControlEvents(32u);
        }
        EXPECT_TRUE(reach(SCENE_APP_TOP));
    }
}

TEST_F(ChangeDeviceTest, ASuccessfulMoveWipesTheDeviceAndLeadsToTheTitle) {
    struct Case {
        const char* reply; // null: the scenario's own success
        bool byBackKey;    // leave the success popup by the back key instead of start
    } cases[] = {
        {nullptr, false},
        {R"({"status":0,"result":{"success":true,"sameDevice":true,"nickName":"Alto","lv":57,"amountCoin":999}})",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.byBackKey);
        TearDown();
        SetUp();
        startServer("change-device");
        if (c.reply) server->setReply("account/change-device/migration", c.reply);
        ChangeDeviceCheckPopup* entry = openCheckScreen();
        ASSERT_NE(entry, nullptr);
        engine::UserDefault::getInstance()->setStringForKey("old-account-setting", "x");
        PelmoraSaveDataManager::getInstance()->saveQuestData({{"questId", engine::Value(1001)}});
        ASSERT_TRUE(PelmoraSaveDataManager::getInstance()->isExistQuestSaveData());
        type(entry, "100001", "secret1");
        findButton(entry, "OK")->sendActionsForControlEvents(32u);
        ChangeDeviceSuccessPopup* success = nullptr;
        ASSERT_TRUE(pumpUntil(
            [&] {
                success = popupNamed<ChangeDeviceSuccessPopup>("ChangeDeviceSuccessPopup");
                return success != nullptr;
            },
            10s));
        EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("old-account-setting", ""), "");
        EXPECT_FALSE(PelmoraSaveDataManager::getInstance()->isExistQuestSaveData());
        EXPECT_TRUE(PlatformUtils::isFinishedCheckChangeDevice());
        auto shown = [&](const char* member) {
            for (engine::Node* n : success->getBase()->getChildren())
                if (n->getName() == member) return dynamic_cast<engine::Label*>(n)->getString();
            return std::string();
        };
        EXPECT_EQ(shown("_titleLabel"), "Alto's account is now on this device");
        EXPECT_EQ(shown("_rank"), "57");
        EXPECT_EQ(shown("_stone"), c.reply ? "999" : "1,234,567");
        // Its own back button does nothing.
        findButton(success, "Back")->sendActionsForControlEvents(32u);
        frames(5);
        EXPECT_EQ(currentType(), SCENE_CHANGE_DEVICE_CHECK);
        if (c.byBackKey)
            checkLayer()->keyBackClicked(nullptr);
        else
            findButton(success, "Start")->sendActionsForControlEvents(32u);
        EXPECT_TRUE(reach(SCENE_APP_TOP));
    }
}

TEST_F(ChangeDeviceTest, SameDeviceNoticeAndTheBackKeys) {
    startServer("change-device");
    server->setReply("account/change-device/migration",
                     R"({"status":0,"result":{"success":false,"sameDevice":true}})");
    ChangeDeviceCheckPopup* entry = openCheckScreen();
    ASSERT_NE(entry, nullptr);
    type(entry, "100001", "secret1");
    findButton(entry, "OK")->sendActionsForControlEvents(32u);
    ChangeDeviceCheckLayer* layer = checkLayer();
    ASSERT_TRUE(pumpUntil(
        [&] {
            PelmoraPopupBase* p = layer->getCurrentPopup();
            return p && p->getName() == "SameDevice" && p->getState() == PelmoraPopupBase::kOpen;
        },
        10s));
    EXPECT_EQ(layer->getCurrentPopup()->getTexts().front(), "This is the device the account is on already.");
    EXPECT_EQ(layer->getCurrentPopup()->getButtonLabels(), std::vector<std::string>{"OK"});
    // The back key on the notice reopens the entry popup; the screen stays.
    layer->keyBackClicked(nullptr);
    ChangeDeviceCheckPopup* fresh = nullptr;
    ASSERT_TRUE(pumpUntil(
        [&] {
            fresh = popupNamed<ChangeDeviceCheckPopup>("ChangeDeviceCheckPopup");
            return fresh != nullptr;
        },
        5s));
    EXPECT_EQ(layer->getCurrentPopup(), fresh);
    EXPECT_EQ(currentType(), SCENE_CHANGE_DEVICE_CHECK);
    // The back key on the entry popup leaves for the previous screen, the title.
    layer->keyBackClicked(nullptr);
    EXPECT_TRUE(reach(SCENE_APP_TOP));
}

} // namespace
