// The guild's settings from their layout: a new name checked by the server (half width),
// asked about and sent as typed with the other three values; a policy sent after the
// question alone; a refused name opening its popup again with the refused text.
#include "Classes/pelmora/Scene/guild/basis/GuildConfigLayer.h"

#include <gtest/gtest.h>

#include "Classes/pelmora/Config/ConfigGuildOrganize.h"
#include "Classes/pelmora/data/guild/GuildBasisDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "tests/Classes/pelmora/Scene/guild/GuildProfileFormFixture.h"

namespace {

using guildform::labelText;
using namespace std::chrono_literals;

// The fixture holds a known guild in GuildBasisDao and lets the server accept both the check and
// the edit, so a test overrides just the reply it is about. The tests go in through the form's own
// buttons and popups, let settle() run the exchange, then compare three things: the requests the
// server received, the labels on the screen and the guild held in the Dao. An unchanged value in a
// request can be told by its seeded number or text.
class GuildConfigLayerTest : public guildform::GuildProfileFormTest {
protected:
    // The base runs first because the server used below comes from it. The two arguments of
    // validation() are the result for the name and the one for the profile, and 0 accepts:
    // validation(0, 0) passes both, validation(2, 3) refuses both.
    void SetUp() override {
        GuildProfileFormTest::SetUp();
        GuildBasis guild;
        guild.guildId = 301;
        guild.guildName = "Rose";
        guild.profileComment = "Hi";
        guild.playingPolicy = 1;
        guild.agreementPolicy = 1;
        GuildBasisDao::getInstance()->update(guild);
        server->setReply("guild/organize/validateCreation", validation(0, 0));
        server->setReply("guild/organize/edit", R"({"status":0,"result":{}})");
    }
    // The screen goes before the base takes its own set-up down. The pointer is null when a test
    // never opened a screen or has already removed it.
    void TearDown() override {
        if (layer) layer->removeFromParent();
        frames(2);
        GuildProfileFormTest::TearDown();
    }
    // Keeps the screen in the fixture, where the helpers and TearDown look for it. A second call
    // overwrites the pointer, so a test that opens several screens removes the earlier one first.
    GuildConfigLayer* open() {
        layer = openScreen<GuildConfigLayer>(GuildConfigLayer::kLayout);
        frames(20);
        return layer;
    }
    // A plain substring search in the sent text: the order of the fields is free, but each must be
    // written without a space after the colon. EXPECT rather than ASSERT lets one run report every
    // missing field.
    static void expectFields(const std::string& sent, std::initializer_list<const char*> fields) {
        for (const char* field : fields)
            EXPECT_NE(sent.find(field), std::string::npos) << field << " in " << sent;
    }

    GuildConfigLayer* layer = nullptr;
};

TEST_F(GuildConfigLayerTest, ANameIsCheckedAskedAndSentWithTheOtherValues) {
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(labelText(layer, "_guildNameLabel"), "Rose");
    EXPECT_EQ(labelText(layer, "_playingPolicyLabel"), "Serious");
    tap(layer, "btn_guildName");
    auto* popup = child<GuildNameEditPopup>(layer, GuildProfileFormLayer::kNamePopupName);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(std::string(popup->getText()), "Rose");
    const std::string typed = "\xEF\xBC\xAC"
                              "ily"; // a full-width L
    enter<GuildNameEditPopup>(layer, GuildProfileFormLayer::kNamePopupName, typed);
    settle();
    // At this point only the check has gone out; the edit waits for the player's answer to the
    // question that the accepted check opens.
    ASSERT_EQ(guildPaths(), std::vector<std::string>{"guild/organize/validateCreation"});
    // The check carries the half-width form: the full-width L is U+FF2C, and taking away 0xFEE0
    // gives 0x4C, the plain L, so the server sees "Lily".
    expectFields(guildRequests()[0].paramText, {R"("guildName":"Lily")"});

    PelmoraPopupBase* question = ownPopup(layer);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->getButtonLabels(), (std::vector<std::string>{"Edit again", "OK"}));
    // The index follows the order of the labels, so 1 is "OK" and 0 would be "Edit again".
    question->pressButton(1);
    settle();
    ASSERT_EQ(guildPaths(),
              (std::vector<std::string>{"guild/organize/validateCreation", "guild/organize/edit"}));
    // The name is matched only up to its opening quote here, since its value has a check of its
    // own below. The other three are the seeded values, which the edit sends along although the
    // player touched none of them.
    expectFields(guildRequests()[1].paramText, {R"("guildName":")", R"("profileComment":"Hi")",
                                                R"("playingPolicy":1)", R"("agreementPolicy":1)"});
    EXPECT_NE(guildRequests()[1].paramText.find(typed), std::string::npos); // as typed, not converted
    // The reply to the edit has an empty result, so the new name on the label and in the Dao can
    // only come from what the client itself sent.
    EXPECT_EQ(labelText(layer, "_guildNameLabel"), typed);
    EXPECT_EQ(GuildBasisDao::getInstance()->find().guildName, typed);

    // A policy: the question only, then every value again.
    tap(layer, "btn_agreementPolicy");
    choose(layer, GuildProfileFormLayer::kAgreementPolicyPopupName, "By request");
    question = ownPopup(layer);
    ASSERT_NE(question, nullptr);
    question->pressButton(1);
    settle();
    // Two requests from the name and one from the policy. A fourth would mean that the policy had
    // gone through validateCreation as well.
    ASSERT_EQ(guildPaths().size(), 3u);
    EXPECT_EQ(guildPaths().back(), "guild/organize/edit");
    // "By request" is sent as 2, while the playing policy stays at the seeded 1.
    expectFields(guildRequests()[2].paramText, {R"("agreementPolicy":2)", R"("playingPolicy":1)"});
    // The name from the first edit goes out again, not the seeded "Rose": the values are taken
    // from the guild as it stands after that edit.
    EXPECT_NE(guildRequests()[2].paramText.find(typed), std::string::npos);
    EXPECT_EQ(labelText(layer, "_agreementPolicyLabel"), "By request");
}

// A way out chosen while the question is open (the menu, the status bar) does not drop the
// edit the player then confirms; refused, its error is told all the same, and the back key
// closes it with the screen still on its way out.
TEST_F(GuildConfigLayerTest, AnEditConfirmedWhileTheScreenLeavesIsSentAndARefusalTold) {
    // The last field also tells the two rows apart further down: 1 is the value set before each
    // round, so finding it afterwards means the refusal changed nothing, and 2 is the chosen "By
    // request".
    struct Case {
        const char* what;
        const char* reply;
        int policy; // held afterwards
    } cases[] = {
        {"made", R"({"status":0,"result":{}})", 2},
        {"refused", R"({"status":10,"result":{"errorCode":10,"errorMsg":"Not now.","closeAble":true}})", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The Dao outlives a round. The accepted edit leaves 2 behind, and without this reset the
        // refused round would start from 2 and could not show that 1 was kept.
        GuildBasis guild = GuildBasisDao::getInstance()->find();
        guild.agreementPolicy = 1;
        GuildBasisDao::getInstance()->update(guild);
        server->setReply("guild/organize/edit", c.reply);
        server->clearRequests();
        engine::RefPtr<screenfixture::HistoryRecorder> history = screenfixture::HistoryRecorder::install();
        history->standIn(SCENE_GUILD_MANAGEMENT_MENU, SCENE_GUILD_CONFIG);
        // Scene changes recorded so far are dropped, so the comparison at the end of the round
        // sees only those made from here on.
        history->types.clear();
        ASSERT_NE(open(), nullptr);
        tap(layer, "btn_agreementPolicy");
        choose(layer, GuildProfileFormLayer::kAgreementPolicyPopupName, "By request");
        PelmoraPopupBase* question = ownPopup(layer);
        ASSERT_NE(question, nullptr);
        // The way out has to begin before the question is answered. The assertion after it makes
        // sure the screen really is leaving, or the round would only repeat the ordinary edit.
        layer->pressedBack(nullptr);
        ASSERT_TRUE(layer->isLeaving());
        question->pressButton(1);
        settle();
        EXPECT_EQ(guildPaths(), std::vector<std::string>{"guild/organize/edit"});
        EXPECT_EQ(GuildBasisDao::getInstance()->find().agreementPolicy, c.policy);
        PelmoraPopupBase* error = c.policy == 1 ? ownPopup(layer) : nullptr;
        if (c.policy == 1) {
            ASSERT_NE(error, nullptr);
            EXPECT_EQ(error->getButtonLabels(), std::vector<std::string>{"OK"});
            // With the error open, the back key goes to the popup and not to the screen.
            layer->keyBackClicked(nullptr);
            frames(20);
        }
        // The current popup may be null or one that is already closed; both count as nothing open.
        EXPECT_FALSE(layer->getCurrentPopup() && layer->getCurrentPopup()->isOpen());
        EXPECT_TRUE(layer->isLeaving());
        // The error told, the screen still goes: leaving holds every button off.
        EXPECT_TRUE(pumpUntil([&] { return !history->types.empty(); }, 5s));
        // Exactly one change of scene: the back key that closed the error has not added a second.
        EXPECT_EQ(history->types, std::vector<int>{SCENE_GUILD_MANAGEMENT_MENU});
        // The round ends with the screen removed and the pointer cleared, so that neither the next
        // open() nor TearDown meets a screen that is already gone.
        layer->removeFromParent();
        layer = nullptr;
        frames(2);
    }
}

TEST_F(GuildConfigLayerTest, ARefusedNameOpensItsPopupAgainWithTheRefusedText) {
    // Both codes are refusals on purpose. An edit of the name has to read the first, 2, and leave
    // the profile's 3 alone.
    server->setReply("guild/organize/validateCreation", validation(2, 3));
    ASSERT_NE(open(), nullptr);
    tap(layer, "btn_guildName");
    enter<GuildNameEditPopup>(layer, GuildProfileFormLayer::kNamePopupName,
                              "\xEF\xBC\xAC"
                              "ily");
    settle();
    PelmoraPopupBase* refusal = ownPopup(layer);
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->getTexts().front(), "The name is too long."); // the name's, not the profile's
    EXPECT_EQ(refusal->getButtonLabels(), std::vector<std::string>{"OK"});
    refusal->pressButton(0);
    frames(20);
    auto* again = child<GuildNameEditPopup>(layer, GuildProfileFormLayer::kNamePopupName);
    ASSERT_NE(again, nullptr);
    // The popup comes back with the half-width text that was checked, not with the full-width L
    // that was typed.
    EXPECT_EQ(std::string(again->getText()), "Lily");
    // Cancelled: the next popup opens with the shown name.
    again->onClickedCancelButton(nullptr, 32);
    frames(15);
    EXPECT_EQ(labelText(layer, "_guildNameLabel"), "Rose");
    EXPECT_EQ(guildPaths(), std::vector<std::string>{"guild/organize/validateCreation"});
    tap(layer, "btn_guildName");
    auto* next = child<GuildNameEditPopup>(layer, GuildProfileFormLayer::kNamePopupName);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(std::string(next->getText()), "Rose");

    // A refusal closed by the back key opens no popup again.
    enter<GuildNameEditPopup>(layer, GuildProfileFormLayer::kNamePopupName, "Lily");
    settle();
    ASSERT_NE(ownPopup(layer), nullptr);
    layer->keyBackClicked(nullptr);
    frames(20);
    // Looked up by name among the children, so null means that the edit popup is not there at all,
    // not merely closed.
    EXPECT_EQ(layer->getChildByName(GuildProfileFormLayer::kNamePopupName), nullptr);
    EXPECT_FALSE(layer->isLeaving());
    // One check for each of the two names entered, and no edit, as neither was accepted.
    EXPECT_EQ(guildPaths().size(), 2u);
}

// The profile comment: checked half width, a refusal of the profile opens the comment popup
// again with its message, an accepted one is asked about and sent as typed.
TEST_F(GuildConfigLayerTest, ACommentIsCheckedAskedAndARefusedOneOpensItsPopupAgain) {
    // The literal is in two pieces because a hex escape takes in every hex digit that follows it:
    // written as one, \xA8 would swallow the e of "ello".
    const std::string typed = "\xEF\xBC\xA8"
                              "ello"; // a full-width H
    // The accepted row has to stay last. It changes the held comment, and every round expects the
    // popup to open with the seeded "Hi".
    struct Case {
        int profile;
        const char* message; // empty: accepted
    } cases[] = {
        {1, "Please enter something."},
        {2, "The profile is too long."},
        {3, "The profile holds words that cannot be used."},
        {4, "The profile holds characters that cannot be used."},
        {0, ""},
    };
    ASSERT_NE(open(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile);
        server->setReply("guild/organize/validateCreation", validation(0, c.profile));
        // All rounds share one screen and one server, so the requests are cleared to let the
        // indexes 0 and 1 below count from this round.
        server->clearRequests();
        tap(layer, "btn_profileComment");
        auto* popup = child<GuildCommentEditPopup>(layer, GuildProfileFormLayer::kCommentPopupName);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getText(), "Hi");
        enter<GuildCommentEditPopup>(layer, GuildProfileFormLayer::kCommentPopupName, typed);
        settle();
        ASSERT_EQ(guildPaths(), std::vector<std::string>{"guild/organize/validateCreation"});
        expectFields(guildRequests()[0].paramText, {R"("profileComment":"Hello")"});
        PelmoraPopupBase* answer = ownPopup(layer);
        ASSERT_NE(answer, nullptr);
        if (*c.message) {
            EXPECT_EQ(answer->getTexts().front(), c.message);
            answer->pressButton(0);
            frames(20);
            auto* again = child<GuildCommentEditPopup>(layer, GuildProfileFormLayer::kCommentPopupName);
            ASSERT_NE(again, nullptr);
            // The reopened popup is closed again so that the next round can tap the button of the
            // screen from a clean start.
            again->onClickedCancelButton(nullptr, 32);
            frames(15);
            continue;
        }
        // The question quotes the full-width text the player typed, although the check before it
        // carried "Hello".
        EXPECT_EQ(answer->getTexts().front(), "Change the guild profile to \"" + typed + "\"?");
        answer->pressButton(1);
        settle();
        ASSERT_EQ(guildPaths(),
                  (std::vector<std::string>{"guild/organize/validateCreation", "guild/organize/edit"}));
        EXPECT_NE(guildRequests()[1].paramText.find(typed), std::string::npos); // as typed
        EXPECT_EQ(GuildBasisDao::getInstance()->find().profileComment, typed);
    }
}

// A refused edit: its error with "OK", no edit popup again, the held guild as it was.
TEST_F(GuildConfigLayerTest, ARefusedEditShowsItsErrorAndKeepsTheGuild) {
    server->setReply("guild/organize/edit",
                     R"({"status":10,"result":{"errorCode":10,"errorMsg":"Not now.","closeAble":true}})");
    ASSERT_NE(open(), nullptr);
    tap(layer, "btn_agreementPolicy");
    choose(layer, GuildProfileFormLayer::kAgreementPolicyPopupName, "By request");
    PelmoraPopupBase* question = ownPopup(layer);
    ASSERT_NE(question, nullptr);
    question->pressButton(1);
    settle();
    EXPECT_EQ(guildPaths(), std::vector<std::string>{"guild/organize/edit"});
    PelmoraPopupBase* error = ownPopup(layer);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->getName(), "");
    EXPECT_EQ(error->getButtonLabels(), std::vector<std::string>{"OK"});
    error->pressButton(0);
    frames(30);
    EXPECT_FALSE(layer->getCurrentPopup() && layer->getCurrentPopup()->isOpen());
    // A refused check brings the edit popup back, a refused edit does not. All four popups are
    // looked for, not just the policy's.
    for (const char* name :
         {GuildProfileFormLayer::kNamePopupName, GuildProfileFormLayer::kCommentPopupName,
          GuildProfileFormLayer::kPlayingPolicyPopupName, GuildProfileFormLayer::kAgreementPolicyPopupName})
        EXPECT_EQ(layer->getChildByName(name), nullptr) << name;
    EXPECT_EQ(GuildBasisDao::getInstance()->find().agreementPolicy, 1);
    // Closing the error sends nothing further; the edit is not tried again.
    EXPECT_EQ(guildPaths().size(), 1u);
}

} // namespace
