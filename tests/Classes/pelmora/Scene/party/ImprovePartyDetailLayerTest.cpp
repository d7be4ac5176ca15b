// A welcome party's detail against the fixture server: the detail asked for in texts, the
// comment list, a comment confirmed twice in a row posted once, a refused comment, the
// host's message stored on success, the edit popup's cleaning and count, and what a comment
// row marks.
#include "Classes/pelmora/Scene/party/ImprovePartyDetailLayer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigPartyRequests.h"
#include "Classes/pelmora/Scene/party/ImprovePartyLayerParameter.h"
#include "Classes/pelmora/parts/common/ListboxView.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/party/ImprovePartyCommentParts.h"
#include "Classes/pelmora/parts/party/PartyTexts.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"
#include "tests/support/ErrorLines.h"
#include "tests/support/RecordedScreenFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;

// Runs the party detail screen against canned replies and checks what it sends as well as what it
// shows. Opening hands a party row to the layer as its scene parameter, adds the layer to the
// scene and waits for the request to be answered, so a test that needs another reply sets it
// beforehand. A guest's comment goes from the edit popup through a confirmation to the post, while
// the host's message goes from the edit popup straight to its request. The outcome is read from
// the current popup, the stored message and the recorded request bodies. Later tests take the edit
// popup's text, the comment rows and the layout binding by themselves.
const char* kDetail =
    R"({"status":0,"result":{"tUserCard":{"userCardId":"5001","cardId":"46","accountId":"100004"},)"
    R"("welcomePartyJoinList":[{"welcomePartyCommentId":"3","partyComment":"a","joinType":2},)"
    R"({"welcomePartyCommentId":"10","joinAccountId":"100001","joinType":1}]}})";

class ImprovePartyDetailLayerTest : public screenrecord::RecordedScreenTest<SceneParameter> {
protected:
    void SetUp() override {
        RecordedScreenTest::SetUp();
        server->setReply("party/disp/detail", kDetail);
        server->setReply("party/disp/comment", R"({"status":0,"result":{}})");
        server->setReply("party/list/update-partymessage", R"({"status":0,"result":{}})");
        // The message lives in a singleton, so it is set anew for each test; otherwise the text
        // stored by the host's message test would carry over.
        ConfigPartyDetail::getInstance()->setStrDetailTile("Welcome");
    }
    void TearDown() override {
        // The layer leaves the scene before the base fixture is torn down. Tests that loop over
        // cases remove it themselves and set the pointer to null, hence the check.
        if (layer) layer->removeFromParent();
        layer = nullptr;
        RecordedScreenTest::TearDown();
    }
    // Tab 1 opens a party the player is invited to, tab 0 the player's own. The time left may be 0
    // or negative, which stands for a party that is over.
    ImprovePartyDetailLayer* open(int tab, int joinType, std::int64_t left) {
        WelcomePartyDto row;
        row.welcomePartyId = 9002;
        row.accountId = 100004;
        row.cardId = 46;
        row.remainTime = left;
        row.joinType = joinType;
        row.nickname = "Rin";
        // A member and not a local, because the layer is given its address and stays in use after
        // this helper has returned.
        parameter = ImprovePartyDetailLayerParameter(row, tab);
        layer = dynamic_cast<ImprovePartyDetailLayer*>(PartsBase::loadUI(ImprovePartyDetailLayer::kLayout));
        if (!layer) return nullptr;
        // Must come before the layer enters the scene: the detail request carries the account and
        // party ids of this row.
        layer->setSceneParameter(&parameter);
        addToScene(layer);
        waitIdle();
        frames(10);
        return layer;
    }
    // Null both when no child has the name and when the child is of another class, so a popup of
    // the wrong kind fails like a missing one. Needs an open layer.
    template <class T> T* popup(const char* name) { return dynamic_cast<T*>(layer->getChildByName(name)); }
    // The comment button's edit popup, once it is in.
    ImprovePartyEditCommentPopup* tapCommentButton() {
        layer->onClickedCommentButton(nullptr, 32);
        frames(10);
        return popup<ImprovePartyEditCommentPopup>(ImprovePartyDetailLayer::kEditPopupName);
    }
    // Types `text` and confirms it: the post is under way once this returns.
    void sendComment(const char* text) {
        ImprovePartyEditCommentPopup* edit = tapCommentButton();
        ASSERT_NE(edit, nullptr);
        edit->setMessage(text);
        edit->onClickedOkButton(nullptr, 32);
        frames(10);
        auto* confirm = popup<ImprovePartyConfirmCommentPopup>(ImprovePartyDetailLayer::kConfirmPopupName);
        ASSERT_NE(confirm, nullptr);
        confirm->onClickedOkButton(nullptr, 32);
    }
    // An object that the layout does not provide counts as hidden, so an expected false does not
    // show that the node exists.
    bool visible(const char* name) {
        engine::Node* n = layer->getObject(name);
        return n && n->isVisible();
    }
    ImprovePartyDetailLayerParameter parameter;
    ImprovePartyDetailLayer* layer = nullptr;
};

TEST_F(ImprovePartyDetailLayerTest, AsksInTextsAndListsTheEntries) {
    ASSERT_NE(open(1, 1, 5400), nullptr);
    EXPECT_EQ(lastBody(), R"({"welcomePartyAccountId":"100004","welcomePartyId":"9002"})");
    ASSERT_NE(testsupport::TestAccess::commentListViewOf(*layer), nullptr);
    const auto& rows = testsupport::TestAccess::commentListViewOf(*layer)->getRows();
    ASSERT_EQ(rows.size(), 2u);
    // The reply lists comment 3 before comment 10, both ids as texts. Having 10 first means the
    // ids are not left in the reply's order nor sorted downwards as texts, where "3" would come
    // before "10".
    EXPECT_EQ(rows[0].welcomePartyCommentId, 10);
    EXPECT_EQ(rows[0].remainTime, 5400); // the comment cells read the party's time
    EXPECT_TRUE(visible("_commentButtonNode"));
    EXPECT_TRUE(visible("_princeInfoButton"));
}

// In these cases the comment button needs an invited party, join type 1 and time above 0, so it is
// already gone at exactly 0. Join type 2 shows the already-commented node instead. The info button
// is missing only on the player's own party once it is over; an invited party keeps it.
TEST_F(ImprovePartyDetailLayerTest, WhatTheTimeAndJoinStateShow) {
    struct Case {
        const char* name;
        int tab, joinType;
        std::int64_t left;
        bool commentButton, already, info;
    } cases[] = {
        {"invited, running", 1, 1, 60, true, false, true},
        {"invited, exactly 0", 1, 1, 0, false, false, true},
        {"invited, commented", 1, 2, 60, false, true, true},
        {"invited, over", 1, 0, -60, false, false, true},
        {"own, over", 0, 0, -60, false, false, false},
        {"own, running", 0, 0, 60, false, false, true},
    };
    for (const Case& c : cases) {
        ASSERT_NE(open(c.tab, c.joinType, c.left), nullptr) << c.name;
        EXPECT_EQ(visible("_commentButtonNode"), c.commentButton) << c.name;
        EXPECT_EQ(visible("_alreadyCommentNode"), c.already) << c.name;
        EXPECT_EQ(visible("_princeInfoButton"), c.info) << c.name;
        // The next case opens another layer, so the old one leaves the scene first and two frames
        // let the removal pass.
        layer->removeFromParent();
        layer = nullptr;
        frames(2);
    }
}

TEST_F(ImprovePartyDetailLayerTest, AConfirmedCommentIsPostedOnce) {
    ASSERT_NE(open(1, 1, 5400), nullptr);
    auto* edit = tapCommentButton();
    ASSERT_NE(edit, nullptr);
    // The setter drops the brackets and the ampersand but keeps the spaces on both sides of the
    // ampersand, so "(welcome) & more" becomes "welcome  more" with two spaces, and the request
    // body carries it in just that form.
    edit->setMessage("Happy (welcome) & more");
    EXPECT_EQ(edit->getMessage(), "Happy welcome  more");
    edit->onClickedOkButton(nullptr, 32);
    frames(10);
    auto* confirm = popup<ImprovePartyConfirmCommentPopup>(ImprovePartyDetailLayer::kConfirmPopupName);
    ASSERT_NE(confirm, nullptr);
    confirm->onClickedOkButton(nullptr, 32);
    confirm->onClickedOkButton(nullptr, 32); // a second tap while it closes
    waitIdle();
    frames(10);
    EXPECT_EQ(count("party/disp/comment"), 1);
    EXPECT_EQ(lastBody(), R"({"partyComment":"Happy welcome  more","welcomePartyId":"9002"})");
    ASSERT_NE(layer->getCurrentPopup(), nullptr); // the success popup
    EXPECT_EQ(layer->getCurrentPopup()->getName(), "");
    // The back key on it answers it: the screen leaves, and no second comment can be made.
    pumpUntil([&] { return layer->getCurrentPopup() && layer->getCurrentPopup()->isOpen(); }, 3s);
    EXPECT_FALSE(layer->isLeaving());
    layer->keyBackClicked(nullptr);
    EXPECT_TRUE(layer->isLeaving());
}

// The back key over the comment's edit or confirmation popup cancels that popup alone: nothing
// is posted and the screen stays; with none open it leaves.
TEST_F(ImprovePartyDetailLayerTest, TheBackKeyCancelsTheCommentPopupsFirst) {
    // The first pass presses the key over the edit popup, the second over the confirmation that
    // follows it.
    for (bool confirming : {false, true}) {
        SCOPED_TRACE(confirming ? "confirmation" : "edit");
        ASSERT_NE(open(1, 1, 5400), nullptr);
        auto* edit = tapCommentButton();
        ASSERT_NE(edit, nullptr);
        edit->setMessage("Hi");
        if (confirming) {
            edit->onClickedOkButton(nullptr, 32);
            frames(10);
            ASSERT_NE(popup<ImprovePartyConfirmCommentPopup>(ImprovePartyDetailLayer::kConfirmPopupName),
                      nullptr);
        }
        layer->keyBackClicked(nullptr);
        frames(30);
        EXPECT_EQ(popup<ImprovePartyConfirmCommentPopup>(ImprovePartyDetailLayer::kConfirmPopupName),
                  nullptr);
        // Only the edit pass can expect the editor gone, because cancelling the confirmation
        // brings it back.
        if (!confirming) {
            EXPECT_EQ(popup<ImprovePartyEditCommentPopup>(ImprovePartyDetailLayer::kEditPopupName), nullptr);
        }
        EXPECT_FALSE(layer->isLeaving());
        // The fixture counts over the whole test, so 0 in the second pass covers both.
        EXPECT_EQ(count("party/disp/comment"), 0);
        if (confirming) { // the edit popup is back, with the text
            auto* again = popup<ImprovePartyEditCommentPopup>(ImprovePartyDetailLayer::kEditPopupName);
            ASSERT_NE(again, nullptr);
            EXPECT_EQ(again->getMessage(), "Hi");
            // The editor that came back needs a press of its own, so leaving from the confirmation
            // takes three: one for the confirmation, one for the editor and one for the screen.
            layer->keyBackClicked(nullptr);
            frames(30);
            EXPECT_EQ(popup<ImprovePartyEditCommentPopup>(ImprovePartyDetailLayer::kEditPopupName), nullptr);
            EXPECT_FALSE(layer->isLeaving());
        }
        // No comment popup is open in either pass by now, so the same key leaves.
        layer->keyBackClicked(nullptr);
        EXPECT_TRUE(layer->isLeaving());
        layer->removeFromParent();
        layer = nullptr;
        frames(2);
    }
}

// The detail that met an error: with its two-button error popup open, the back key leaves
// the screen through the caption rather than only closing the popup.
TEST_F(ImprovePartyDetailLayerTest, TheBackKeyOverAnErrorPopupLeaves) {
    server->setReply("party/disp/detail",
                     R"({"status":2,"result":{"errorCode":10,"errorMsg":"busy","closeAble":true}})");
    ASSERT_NE(open(1, 1, 5400), nullptr);
    // Waits for the open state and not just for the popup to exist, since a popup can be current
    // while it is still coming in.
    ASSERT_TRUE(pumpUntil(
        [&] {
            return layer->getCurrentPopup() &&
                   layer->getCurrentPopup()->getState() == PelmoraPopupBase::kOpen;
        },
        5s));
    // The precondition of the test: with closeAble set in the reply, the error popup offers more
    // than one button.
    ASSERT_GT(layer->getCurrentPopup()->getButtonLabels().size(), 1u);
    frames(30); // the caption has come in
    layer->keyBackClicked(nullptr);
    EXPECT_TRUE(layer->isLeaving());
}

TEST_F(ImprovePartyDetailLayerTest, ARefusedCommentKeepsTheText) {
    // Status 11 is a refusal that the screen answers with its own named popup. The error tests use
    // status 2 instead, which brings up the popup with the buttons.
    server->setReply("party/disp/comment", R"({"status":11,"errorCode":2,"result":{}})");
    ASSERT_NE(open(1, 1, 5400), nullptr);
    ASSERT_NO_FATAL_FAILURE(sendComment("Hi"));
    waitIdle();
    frames(10);
    ASSERT_NE(layer->getCurrentPopup(), nullptr);
    // The popup is recognised by this exact name, which the refused host message shares; the
    // spelling here and in the screen have to change together.
    EXPECT_EQ(layer->getCurrentPopup()->getName(), "ivalid comment");
    EXPECT_EQ(testsupport::TestAccess::editingTextOf(*layer), "Hi");
    // A refusal keeps the player on the screen, with the typed text ready for another try.
    EXPECT_TRUE(manager->types.empty());
}

// A comment that met an error: once its error popup is closed without a retry, the comment
// button opens the editor again (the same guard holds the way back).
TEST_F(ImprovePartyDetailLayerTest, ACommentThatMetAnErrorFreesTheScreenOnceItsErrorCloses) {
    server->setReply("party/disp/comment",
                     R"({"status":2,"result":{"errorCode":10,"errorMsg":"busy","closeAble":true}})");
    ASSERT_NE(open(1, 1, 5400), nullptr);
    ASSERT_NO_FATAL_FAILURE(sendComment("Hi"));
    ASSERT_TRUE(pumpUntil(
        [&] {
            return layer->getCurrentPopup() &&
                   layer->getCurrentPopup()->getState() == PelmoraPopupBase::kOpen;
        },
        5s));
    const std::vector<std::string> labels = layer->getCurrentPopup()->getButtonLabels();
    // The button is found by its label, so the test does not depend on the order of the buttons.
    // The distance from the start of the list is the index that pressButton takes.
    const auto closeAt = std::find(labels.begin(), labels.end(), "Close");
    ASSERT_NE(closeAt, labels.end());
    layer->getCurrentPopup()->pressButton(static_cast<std::size_t>(closeAt - labels.begin()));
    frames(20);
    // Closing the popup must not send the comment again, so the count stays at the one post that
    // failed.
    EXPECT_EQ(count("party/disp/comment"), 1);
    auto* again = tapCommentButton();
    ASSERT_NE(again, nullptr) << "the comment button answers again";
    EXPECT_EQ(again->getMessage(), "Hi");
}

TEST_F(ImprovePartyDetailLayerTest, TheHostsMessageIsStoredOnSuccess) {
    ASSERT_NE(open(0, 0, 5400), nullptr);
    // On the player's own party the text being edited starts as the stored message, which SetUp
    // made "Welcome".
    EXPECT_EQ(testsupport::TestAccess::editingTextOf(*layer), "Welcome");
    layer->onClickedEditCommentButton(nullptr, 32);
    frames(10);
    auto* edit = popup<ImprovePartyEditCommentPopup>(ImprovePartyDetailLayer::kEditPopupName);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->getMaxLength(), 48);
    edit->setMessage("   ");
    edit->onClickedOkButton(nullptr, 32); // spaces only: refused before any request
    frames(10);
    EXPECT_EQ(count("party/list/update-partymessage"), 0);
    // Puts away the popup brought up by the refused blank text. The same editor is then used on
    // through the pointer already held, without being opened again.
    layer->hidePopup(false);
    frames(10);
    edit->setMessage("New message");
    edit->onClickedOkButton(nullptr, 32);
    waitIdle();
    frames(10);
    // One request over both tries: the blank text never reached the server, and the new message
    // was sent once.
    EXPECT_EQ(count("party/list/update-partymessage"), 1);
    EXPECT_EQ(lastBody(), R"({"partyMessage":"New message","welcomePartyId":"9002"})");
    EXPECT_EQ(ConfigPartyDetail::getInstance()->getStrDetailTile(), "New message");
}

// A refused message change opens the screen's own error popup and stores nothing.
TEST_F(ImprovePartyDetailLayerTest, ARefusedMessageChangeSaysSoAndKeepsTheStoredMessage) {
    server->setReply("party/list/update-partymessage", R"({"status":11,"errorCode":3,"result":{}})");
    ASSERT_NE(open(0, 0, 5400), nullptr);
    // Copied before the change is tried, so the comparison at the end is with the earlier text and
    // not with whatever the singleton holds by then.
    const std::string stored = ConfigPartyDetail::getInstance()->getStrDetailTile();
    layer->onClickedEditCommentButton(nullptr, 32);
    frames(10);
    auto* edit = popup<ImprovePartyEditCommentPopup>(ImprovePartyDetailLayer::kEditPopupName);
    ASSERT_NE(edit, nullptr);
    edit->setMessage("New message");
    edit->onClickedOkButton(nullptr, 32);
    waitIdle();
    frames(10);
    EXPECT_EQ(count("party/list/update-partymessage"), 1);
    ASSERT_NE(layer->getCurrentPopup(), nullptr);
    EXPECT_EQ(layer->getCurrentPopup()->getName(), "ivalid comment");
    EXPECT_EQ(ConfigPartyDetail::getInstance()->getStrDetailTile(), stored);
}

// Typing in the box: the text is cleaned as it changes, OK only for a text left after the
// cleaning, and the end of editing shows the cleaned text in the label and empties the box.
TEST_F(ImprovePartyDetailLayerTest, TheTypedCommentIsCleanedAsItChanges) {
    ASSERT_NE(open(1, 1, 5400), nullptr);
    auto* edit = tapCommentButton();
    ASSERT_NE(edit, nullptr);
    auto* box = dynamic_cast<engine::EditBox*>(edit->getObject("_contentEditbox"));
    auto* ok = dynamic_cast<engine::ControlButton*>(edit->getObject("_okButton"));
    engine::Node* label = edit->getObject("_contentLabel");
    // One check for all three: a cast gives null when the layout has no such object or has one of
    // another class.
    ASSERT_TRUE(box && ok && label);
    // The star, the brackets and the ampersand are dropped. Two stars leave nothing and turn OK
    // off, "a(b)" with a star and an ampersand comes to "ab", and "hello" passes unchanged.
    struct Case {
        const char* typed;
        const char* message;
        bool ok;
    } cases[] = {{"\u2606\u2606", "", false}, {"a(b)\u2606&", "ab", true}, {"hello", "hello", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        edit->editBoxEditingDidBegin(box);
        EXPECT_FALSE(label->isVisible());
        box->setText(c.typed);
        // The change callback is called by hand after the text is set, so the popup sees the same
        // order as in typing: the box already holds the new text when it is told.
        edit->editBoxTextChanged(box, c.typed);
        EXPECT_EQ(edit->getMessage(), c.message);
        EXPECT_EQ(ok->isEnabled(), c.ok);
        edit->editBoxEditingDidEnd(box);
        // Checked again after the end of editing, because the box is emptied at that point and
        // neither the message nor the button may follow it.
        EXPECT_EQ(edit->getMessage(), c.message);
        EXPECT_EQ(ok->isEnabled(), c.ok);
        EXPECT_TRUE(label->isVisible());
        EXPECT_EQ(box->getText(), "");
    }
}

// Length is counted in UTF-16 units, not in bytes or characters. The two kana take six bytes in
// UTF-8 but count 2. U+1F600 lies above U+FFFF and needs a surrogate pair, so together with the
// letter before it the result is 1 + 2 = 3.
TEST(ImprovePartyEditCommentText, CountsUtf16Units) {
    struct Case {
        const char* text;
        int units;
    } cases[] = {{"", 0}, {"abc", 3}, {"\u3042\u3044", 2}, {"a\U0001F600", 3}};
    for (const Case& c : cases)
        EXPECT_EQ(ImprovePartyEditCommentPopup::utf16Length(c.text), c.units) << c.text;
}

// The host suffix goes only on the player's own celebration of a running party; a retired
// account's row is grey in its name and date, its comment keeps the layout's colour.
TEST_F(ImprovePartyDetailLayerTest, ACommentRowMarksTheOwnCelebrationAndGreysARetiredAccount) {
    // Account 100001 is the player here. The suffix needs join type 1, that account and time above
    // 0 all at once: the second case differs from the first only in its time of 0 and already has
    // none.
    struct Case {
        const char* name;
        int joinType;
        std::int64_t joinAccountId;
        std::int64_t remainTime;
        bool retired;
        bool suffix;
    } cases[] = {
        {"own celebration, running", 1, 100001, 60, false, true},
        {"own celebration, over", 1, 100001, 0, false, false},
        {"another's celebration", 1, 100004, 60, false, false},
        {"own comment", 2, 100001, 60, false, false},
        {"retired celebration", 1, 100004, 60, true, false},
        {"retired comment", 2, 100004, 60, true, false},
    };
    std::string host = partytext::lang("02225");
    // The shown comment has its spaces and line breaks removed before the search, so the host text
    // must lose its spaces too or a match could be missed.
    std::erase(host, ' ');
    // An empty text would be found in any comment and make the suffix check pass or fail for the
    // wrong reason.
    ASSERT_FALSE(host.empty());
    const engine::Color3B grey(125, 125, 125);
    for (const Case& c : cases) {
        auto* cell = ImprovePartyCommentListCellNode::createFromFile();
        ASSERT_NE(cell, nullptr) << c.name;
        // The cell is added to no scene, so this reference is what keeps it alive for the whole
        // pass.
        engine::RefPtr<ImprovePartyCommentListCellNode> keep(cell);
        PartyCommentDto dto;
        dto.partyComment = "Congrats";
        dto.joinType = c.joinType;
        dto.joinAccountId = c.joinAccountId;
        dto.remainTime = c.remainTime;
        dto.isRetiredAccount = c.retired;
        dto.nickname = "Rin";
        cell->setDispData(dto);
        // The label breaks the text into lines; compare without the breaks.
        std::string shown = cell->getText("_commentLabel");
        std::erase_if(shown, [](char ch) { return ch == '\n' || ch == ' '; });
        EXPECT_EQ(shown.find(host) != std::string::npos, c.suffix) << c.name << ": " << shown;
        EXPECT_EQ(cell->getText("_commentUserNameLabel"), "by Rin") << c.name;
        // The two sprites exclude each other: join type 1 shows the celebration one, and the other
        // type used here shows the comment one.
        const bool celebration = c.joinType == 1;
        EXPECT_EQ(cell->getObject("_celebrateSprite")->isVisible(), celebration) << c.name;
        EXPECT_EQ(cell->getObject("_commentSprite")->isVisible(), !celebration) << c.name;
        auto* date = dynamic_cast<engine::Label*>(cell->getObject("_addDateLabel"));
        ASSERT_NE(date, nullptr) << c.name;
        const engine::Color4B text = date->getTextColor();
        // The grey can be set as the label's text colour or as the colour of its node, and either
        // one counts. The text colour is compared without its alpha.
        const bool greyDate =
            (text.r == grey.r && text.g == grey.g && text.b == grey.b) || date->getColor() == grey;
        EXPECT_EQ(greyDate, c.retired) << c.name;
        // The sprite has to turn the same grey as the date, and must not be grey for an account
        // that is still active.
        EXPECT_EQ(cell->getObject("_princeSprite")->getColor() == grey, c.retired) << c.name;
    }
}

// The shipped layout binds the screen's members without a report; another name is refused,
// and a member of another kind is reported with the screen's source and left empty.
TEST_F(ImprovePartyDetailLayerTest, TheLayoutBindsTheListedMembersOnlyAndByKind) {
    std::vector<std::string> asserts, wrong;
    // Installed before the screen is opened, so that reports made while the layout is bound are
    // caught too. The sink writes into the two local lists by reference, so it has to be removed
    // before they go out of scope.
    const int sink = engine::addLogSink([&](engine::LogLevel, const std::string& line) {
        if (line.find(kMemberAssertion) != std::string::npos) asserts.push_back(line);
        if (line.find(
                "Classes/pelmora/Scene/party/ImprovePartyDetailLayer function:onAssignCCBMemberVariable") !=
            std::string::npos)
            wrong.push_back(line);
    });
    ASSERT_NE(open(0, 0, 3600), nullptr);
    EXPECT_TRUE(asserts.empty()) << asserts.front();
    EXPECT_NE(layer->getObject("_descLabel"), nullptr);

    // Created without loading the layout, so its members are bound only by the calls below. It is
    // in no scene, and the reference keeps it alive.
    engine::RefPtr<ImprovePartyDetailLayer> fresh(ImprovePartyDetailLayer::create());
    // An unlisted name is refused by the return value, and the node is not stored under it either,
    // although the target and the node are both valid.
    EXPECT_FALSE(fresh->onAssignCCBMemberVariable(fresh.get(), "_stranger", engine::Node::create()));
    EXPECT_EQ(fresh->getObject("_stranger"), nullptr);
    // The name is a listed one, as the opened screen above shows by having it bound; only the
    // class of the node is wrong.
    fresh->onAssignCCBMemberVariable(fresh.get(), "_descLabel", engine::Sprite::create());
    // The list has been filling since before the screen was opened, so exactly one entry also
    // shows that the shipped layout caused no such report.
    EXPECT_EQ(wrong.size(), 1u);
    EXPECT_EQ(fresh->getObject("_descLabel"), nullptr);
    engine::removeLogSink(sink);
}

// The ids are filled in from the weakest to the strongest on one object: the leader card alone
// gives 1, a profile card then takes over with 2, and a prince style id outranks both with 3. A
// field that is still unset has to be passed over, or the first two checks would not reach the
// lower ones.
TEST(ImprovePartyCommentCell, PictureCardFallsBack) {
    PartyCommentDto dto;
    dto.leaderCardId = 1;
    EXPECT_EQ(ImprovePartyCommentListCellNode::pictureCardId(dto), 1);
    dto.profileCardId = 2;
    EXPECT_EQ(ImprovePartyCommentListCellNode::pictureCardId(dto), 2);
    dto.princeStyleId = 3;
    EXPECT_EQ(ImprovePartyCommentListCellNode::pictureCardId(dto), 3);
}

} // namespace
