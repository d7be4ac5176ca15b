// Founding a guild from its layout: the form as the popups hand it over (half width), the
// server's check, the confirmation of what was checked, the creation sent once, and the
// failure roads (a refusal, an error reply, a double tap, the back key).
#include "Classes/pelmora/Scene/guild/nonmember/GuildCreationLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "Classes/pelmora/data/guild/GuildBelongingDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/guild/nonmember/GuildCreationConfirmPopup.h"
#include "tests/Classes/pelmora/Scene/guild/GuildProfileFormFixture.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"

namespace {

using guildform::labelText;
using namespace std::chrono_literals;

// A body without its send time and the signature over it: two sends a second apart differ there.
std::string withoutSendTime(const std::string& body) {
    // Matches either key with its quoted value and one comma after it, so
    // {"requestTime":"5","a":1} becomes {"a":1}. A key at the very end leaves the comma before it
    // in place, which does no harm as both bodies compared go through the same replacement. The
    // pattern is static, so it is built once.
    static const std::regex stamp(R"re("(requestTime|checkKey)":"[^"]*",?)re");
    return std::regex_replace(body, stamp, "");
}

// A popup item that notes the cues already started when its popup begins to close.
struct ClosingProbe : PopupItemBase {
    std::vector<std::string> cuesAtClose;
    bool closed = false;
    void setEnable(bool enabled) override {
        PopupItemBase::setEnable(enabled);
        // The closed flag makes this a one-time record: a second disabling would otherwise append
        // the log again, with later cues in it.
        if (enabled || closed) return;
        closed = true;
        for (const auto& start : middleware::inspect::soundStartLog())
            cuesAtClose.push_back(start.cue);
    }
};

// The reply carries the new guild itself, and after it the belonging data is expected to report a
// joined guild without a further request.
const char* const kCreated =
    R"({"status":0,"result":{"basisDto":{"guildId":401,"guildName":"ABC1"},"memberList":[],"historyList":[]}})";

// Tests walk the same road: open the form, fill it in, tap create, let the check answer, confirm,
// let the creation answer. SetUp prepares a success for both requests, so a test replaces just the
// reply whose failure it is about. The layer member is shared by the helpers and must be null
// whenever no screen is up.
class GuildCreationLayerTest : public guildform::GuildProfileFormTest {
protected:
    void SetUp() override {
        GuildProfileFormTest::SetUp();
        // The first value judges the name and the second the profile; 0 for both lets the form
        // through to the confirmation.
        server->setReply("guild/organize/validateCreation", validation(0, 0));
        server->setReply("guild/organize/create", kCreated);
    }
    void TearDown() override {
        // Taken down before the base fixture ends. Tests that open several screens remove the
        // layer themselves and set the member to null, which keeps it from being removed twice
        // here.
        if (layer) layer->removeFromParent();
        frames(2);
        GuildProfileFormTest::TearDown();
    }
    GuildCreationLayer* open() {
        layer = openScreen<GuildCreationLayer>(GuildCreationLayer::kLayout);
        frames(20);
        return layer;
    }
    // Name, the second playing policy, the agreement by request, a comment.
    void fillIn() {
        tap(layer, "btn_guildName");
        // The literal is split because a hex escape takes in every hex digit that follows:
        // unsplit, the C and the 1 would be read as part of the last escape.
        enter<GuildNameEditPopup>(layer, GuildProfileFormLayer::kNamePopupName,
                                  "\xEF\xBC\xA1\xEF\xBC\xA2"
                                  "C1");
        tap(layer, "btn_playingPolicy");
        choose(layer, GuildProfileFormLayer::kPlayingPolicyPopupName, "Serious");
        tap(layer, "btn_agreementPolicy");
        choose(layer, GuildProfileFormLayer::kAgreementPolicyPopupName, "By request");
        tap(layer, "btn_profileComment");
        // No split is needed in this literal, as the t after the last escape is not a hex digit
        // and ends it.
        enter<GuildCommentEditPopup>(layer, GuildProfileFormLayer::kCommentPopupName, "Hi\xE3\x80\x80there");
    }
    GuildCreationConfirmPopup* confirmation() {
        // Waits up to three seconds for the popup, then gives it ten frames and looks it up
        // afresh. The result is null when it did not come, which the refusal cases rely on, at the
        // price of the full wait.
        pumpUntil(
            [&] { return child<GuildCreationConfirmPopup>(layer, GuildCreationLayer::kConfirmPopupName); },
            3s);
        frames(10);
        return child<GuildCreationConfirmPopup>(layer, GuildCreationLayer::kConfirmPopupName);
    }

    GuildCreationLayer* layer = nullptr;
};

TEST_F(GuildCreationLayerTest, TheCheckedFormIsConfirmedAndCreatedOnce) {
    ASSERT_NE(open(), nullptr);
    // A fresh form: no name, option 1 of both policies, no comment.
    EXPECT_EQ(labelText(layer, "_guildNameLabel"), "");
    EXPECT_EQ(labelText(layer, "_playingPolicyLabel"), "Serious");
    EXPECT_EQ(labelText(layer, "_agreementPolicyLabel"), "At once");
    fillIn();
    EXPECT_EQ(labelText(layer, "_guildNameLabel"), "ABC1"); // full-width letters as half width
    EXPECT_EQ(labelText(layer, "_profileCommentLabel"), "Hi there");
    EXPECT_EQ(labelText(layer, "_agreementPolicyLabel"), "By request");
    // Filling in the form is local work: up to here no guild request has gone out.
    EXPECT_TRUE(guildPaths().empty());

    // Both taps come before the reply is let in, so a form that did not block itself while
    // requesting would show two checks in the list below.
    tap(layer, "btn_create");
    tap(layer, "btn_create"); // while the check runs
    settle();
    // An assertion that ends the test, since the next line reads the first request and needs it to
    // exist.
    ASSERT_EQ(guildPaths(), std::vector<std::string>{"guild/organize/validateCreation"});
    // Kept as a copy to compare with the body of the creation later on.
    const std::string sent = guildRequests()[0].paramText;
    for (const char* field : {R"("guildName":"ABC1")", R"("profileComment":"Hi there")",
                              R"("playingPolicy":1)", R"("agreementPolicy":2)"})
        EXPECT_NE(sent.find(field), std::string::npos) << field << " in " << sent;

    GuildCreationConfirmPopup* popup = confirmation();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(labelText(popup, "_guildNameLabel"), "ABC1");
    EXPECT_EQ(labelText(popup, "_playingPolicyLabel"), "Serious");
    EXPECT_EQ(labelText(popup, "_agreementPolicyLabel"), "By request");
    tap(popup, "btn_ok");
    tap(popup, "btn_ok"); // a second tap while it closes
    settle();
    ASSERT_EQ(guildPaths(),
              (std::vector<std::string>{"guild/organize/validateCreation", "guild/organize/create"}));
    // The creation must carry the very values that were checked. The send time and its signature
    // are cut from both bodies, or the comparison would fail whenever the clock moved on between
    // the two.
    EXPECT_EQ(withoutSendTime(guildRequests()[1].paramText), withoutSendTime(sent));
    EXPECT_TRUE(GuildBelongingDao::getInstance()->isJoinedGuild());

    PelmoraPopupBase* done = ownPopup(layer);
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->getName(), "guild-organize-create");
    EXPECT_EQ(done->getTexts().front(), "Your guild was founded.");
    done->pressButton(0);
    // The scene change follows some time after the press, so the test waits for it with a limit of
    // three seconds.
    pumpUntil([&] { return !manager->types.empty(); }, 3s);
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_GUILD_TOP});
}

TEST_F(GuildCreationLayerTest, ARefusalOrAnErrorKeepsTheFormAndCreatesNothing) {
    struct Case {
        const char* what;
        std::string reply;
        const char* message; // null: the confirmation opens
    };
    // The name is judged first: with 3 and 2 the text about the name is shown, and the profile's
    // text for 2 appears only when the name has 0. Codes without a text of their own, such as 6
    // and 9, do not block the form, so the confirmation opens.
    const Case cases[] = {
        {"name 3 wins over the profile", validation(3, 2), "The name holds words that cannot be used."},
        {"profile 2", validation(0, 2), "The profile is too long."},
        {"name 5", validation(5, 0), "The name holds characters that cannot be used."},
        {"unknown values pass", validation(6, 9), nullptr},
        {"result code", R"({"status":10,"result":{"errorCode":10,"closeAble":true}})", "error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The requests of the round before are dropped, so the counts of one and two below belong
        // to this round alone.
        server->clearRequests();
        server->setReply("guild/organize/validateCreation", c.reply);
        ASSERT_NE(open(), nullptr);
        fillIn();
        tap(layer, "btn_create");
        settle();
        if (c.message) {
            PelmoraPopupBase* popup = ownPopup(layer);
            ASSERT_NE(popup, nullptr);
            // The word error marks a case whose popup must appear but whose text is not compared.
            if (std::string(c.message) != "error") {
                EXPECT_EQ(popup->getTexts().front(), c.message);
            }
            EXPECT_EQ(popup->getButtonLabels(), std::vector<std::string>{"OK"});
            popup->pressButton(0);
            frames(15);
            // Null here means that the confirmation stayed away for the whole wait, not just that
            // it was late.
            EXPECT_EQ(confirmation(), nullptr);
        } else {
            GuildCreationConfirmPopup* popup = confirmation();
            ASSERT_NE(popup, nullptr);
            // Cancelling must send nothing: the list checked below still holds the check and no
            // creation.
            tap(popup, "btn_cancel");
            frames(15);
        }
        EXPECT_EQ(labelText(layer, "_guildNameLabel"), "ABC1");
        EXPECT_EQ(guildPaths(), std::vector<std::string>{"guild/organize/validateCreation"});
        // The form is free for another try.
        tap(layer, "btn_create");
        settle();
        // Two requests prove that the first attempt released the form, whether it ended in a
        // refusal, an error or a cancelled confirmation.
        EXPECT_EQ(guildPaths().size(), 2u);
        layer->removeFromParent();
        layer = nullptr;
        frames(2);
    }
}

// An error reply's popup plays the back cue before it closes; a refusal's closes first.
TEST_F(GuildCreationLayerTest, AnErrorPopupPlaysItsCueBeforeClosing) {
    struct Case {
        const char* what;
        std::string reply;
        std::vector<std::string> cuesAtClose;
    };
    // Both popups end up with the same cue, 11002, so the total alone cannot tell them apart. What
    // differs is the log at the moment of closing: the cue is already in it for the error reply,
    // while for the refusal it is still empty.
    const Case cases[] = {
        {"error reply", R"({"status":10,"result":{"errorCode":10,"closeAble":true}})", {"11002"}},
        {"refusal", validation(3, 0), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SoundCues sound;
        server->setReply("guild/organize/validateCreation", c.reply);
        ASSERT_NE(open(), nullptr);
        tap(layer, "btn_create");
        settle();
        PelmoraPopupBase* popup = ownPopup(layer);
        ASSERT_NE(popup, nullptr);
        // The RefPtr holds the probe beyond the life of the popup it is added to, because its
        // fields are read after the popup has closed.
        engine::RefPtr<ClosingProbe> probe(engine::createAutoreleased<ClosingProbe>());
        popup->addContent(probe.get());
        sound.started();
        popup->pressButton(0);
        frames(15);
        // Checked first, because an empty cue list would also be found on a probe that was never
        // told of the closing.
        EXPECT_TRUE(probe->closed);
        EXPECT_EQ(probe->cuesAtClose, c.cuesAtClose);
        EXPECT_EQ(sound.started(), std::vector<std::string>{"11002"});
        layer->removeFromParent();
        layer = nullptr;
        frames(2);
    }
}

TEST_F(GuildCreationLayerTest, AFailedCreationLeavesTheFormAsItWas) {
    // Replaces the creation's reply only; the check still succeeds as set in SetUp, so the flow
    // gets as far as the confirmation.
    server->setReply("guild/organize/create", R"({"status":10,"result":{"errorCode":10,"closeAble":true}})");
    ASSERT_NE(open(), nullptr);
    fillIn();
    tap(layer, "btn_create");
    settle();
    GuildCreationConfirmPopup* popup = confirmation();
    ASSERT_NE(popup, nullptr);
    tap(popup, "btn_ok");
    settle();
    PelmoraPopupBase* error = ownPopup(layer);
    ASSERT_NE(error, nullptr);
    // The success notice bears this name, so any other name shows that the failure was not
    // announced as a founding.
    EXPECT_NE(error->getName(), "guild-organize-create");
    error->pressButton(0);
    frames(15);
    EXPECT_EQ(labelText(layer, "_guildNameLabel"), "ABC1");
    EXPECT_EQ(labelText(layer, "_agreementPolicyLabel"), "By request");
    EXPECT_TRUE(manager->types.empty());
    EXPECT_FALSE(GuildBelongingDao::getInstance()->isJoinedGuild()) << "no guild was made";
    EXPECT_EQ(guildPaths(),
              (std::vector<std::string>{"guild/organize/validateCreation", "guild/organize/create"}));
}

// An error status goes to the common error popup; closed without a retry, the form is free.
TEST_F(GuildCreationLayerTest, AFailedCheckClosedWithoutRetryFreesTheForm) {
    server->setReply("guild/organize/validateCreation",
                     R"({"status":2,"result":{"errorCode":10,"errorMsg":"busy","closeAble":true}})");
    ASSERT_NE(open(), nullptr);
    tap(layer, "btn_create");
    settle();
    PelmoraPopupBase* error = ownPopup(layer);
    ASSERT_NE(error, nullptr);
    // The request counts as running until its popup is closed, and that is what holds back the tap
    // that follows.
    EXPECT_TRUE(layer->isRequesting());
    tap(layer, "btn_create"); // the popup is still up: nothing goes
    const std::vector<std::string> labels = error->getButtonLabels();
    const auto closeAt = std::find(labels.begin(), labels.end(), "Close");
    ASSERT_NE(closeAt, labels.end());
    error->pressButton(static_cast<std::size_t>(closeAt - labels.begin()));
    frames(20);
    EXPECT_FALSE(layer->isRequesting());
    // A different reply for the second try: its own message at the end shows that this answer was
    // handled and not the earlier one.
    server->setReply("guild/organize/validateCreation", validation(1, 0));
    tap(layer, "btn_create");
    settle();
    // Three taps but two checks: the one made while the popup was up has left no request.
    EXPECT_EQ(guildPaths(), (std::vector<std::string>{"guild/organize/validateCreation",
                                                      "guild/organize/validateCreation"}));
    PelmoraPopupBase* refusal = ownPopup(layer);
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->getTexts().front(), "Please enter something.");
}

TEST_F(GuildCreationLayerTest, TheBackKey) {
    ASSERT_NE(open(), nullptr);
    // An edit popup closes without handing anything over.
    tap(layer, "btn_guildName");
    auto* name = child<GuildNameEditPopup>(layer, GuildProfileFormLayer::kNamePopupName);
    ASSERT_NE(name, nullptr);
    // Typed but not confirmed, so the label must still be empty after the back key.
    name->setText("Lily");
    // The open popup takes this key press, and the screen itself does not start to leave.
    layer->keyBackClicked(nullptr);
    frames(15);
    EXPECT_EQ(layer->getChildByName(GuildProfileFormLayer::kNamePopupName), nullptr);
    EXPECT_EQ(labelText(layer, "_guildNameLabel"), "");
    EXPECT_FALSE(layer->isLeaving());

    // During the check the screen leaves; the reply then opens no confirmation.
    server->setReply("guild/organize/validateCreation", validation(0, 0));
    tap(layer, "btn_create");
    // No popup is open now, so the same key makes the screen leave while the check is still
    // unanswered.
    layer->keyBackClicked(nullptr);
    EXPECT_TRUE(layer->isLeaving());
    settle();
    EXPECT_EQ(layer->getChildByName(GuildCreationLayer::kConfirmPopupName), nullptr);
    tap(layer, "btn_create"); // leaving: nothing more is sent
    settle();
    EXPECT_EQ(guildPaths(), std::vector<std::string>{"guild/organize/validateCreation"});
}

TEST_F(GuildCreationLayerTest, TheBackKeyOnTheSuccessLeadsToTheGuildTop) {
    ASSERT_NE(open(), nullptr);
    // The emptiness of the name is left to the server to judge; the reply from SetUp accepts it,
    // so the confirmation opens.
    tap(layer, "btn_create"); // an empty name is checked all the same
    settle();
    GuildCreationConfirmPopup* popup = confirmation();
    ASSERT_NE(popup, nullptr);
    tap(popup, "btn_ok");
    settle();
    ASSERT_NE(ownPopup(layer), nullptr);
    // On the success notice the back key does the same as its button: the guild exists by now, so
    // the way leads on to the guild top and not back to the form.
    layer->keyBackClicked(nullptr);
    pumpUntil([&] { return !manager->types.empty(); }, 3s);
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_GUILD_TOP});
}

} // namespace
