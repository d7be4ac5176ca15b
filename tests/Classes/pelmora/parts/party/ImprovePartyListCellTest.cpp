// The party list rows read from their layouts: the host row's two marks, each from its own flag;
// the time left, ended or not, in its colour; the comment group back in its place once the
// celebration group shows again; the prince's name; the party's title in lines of the row's
// width; the members of their kind.
#include "Classes/pelmora/parts/party/ImprovePartyListCell.h"

#include <gtest/gtest.h>

#include <string>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/WelcomePartyDto.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "engine/2d/Label.h"
#include "tests/support/MemberBinding.h"
#include "tests/support/RecordedScreenFixture.h"

namespace {

class ImprovePartyListCellTest : public screenrecord::RecordedScreenTest<SceneParameter> {
protected:
    void TearDown() override {
        MCardDao::getInstance()->resetEntities(nullptr, false, false);
        RecordedScreenTest::TearDown();
    }
    static engine::Color3B colourOf(PartsBaseObj* part, const char* name) {
        auto* label = dynamic_cast<engine::Label*>(part->getObject(name));
        if (!label) return {};
        if (label->getLabelType() == engine::Label::LabelType::BMFONT) return label->getColor();
        const engine::Color4B text = label->getTextColor();
        return engine::Color3B(text.r, text.g, text.b);
    }
    static std::string lang(const char* id) { return CCINIParserManager::getInstance()->getCNLang(id); }
};

TEST_F(ImprovePartyListCellTest, TheHostRowsMarksFollowEachTheirOwnFlag) {
    auto* cell = ImprovePartyListCellHostNode::createFromFile();
    ASSERT_NE(cell, nullptr);
    addToScene(cell);
    for (auto [viewed, isNew] : {std::pair{true, false}, {false, true}}) {
        SCOPED_TRACE(viewed);
        WelcomePartyDto dto;
        dto.partyViewFlg = viewed;
        dto.partyNewFlg = isNew;
        cell->setDispData(dto);
        EXPECT_EQ(cell->getNodeVisible("_newIconParts"), viewed);
        EXPECT_EQ(cell->getNodeVisible("_nodeBadge"), isNew);
    }
}

TEST_F(ImprovePartyListCellTest, TheTimeLeftTheCountsAndThePrincesName) {
    MCard card;
    card.cardId = 10001;
    card.shortDetail = "[Bright]";
    card.name = "Aren";
    MCardDao::updateEntity(card);
    auto* cell = ImprovePartyListCellHostNode::createFromFile();
    ASSERT_NE(cell, nullptr);
    addToScene(cell);
    const float commentAt = cell->getNodePositionX("_commentNode");
    ASSERT_NE(commentAt, cell->getNodePositionX("_celebrationNode")) << "the layout keeps them apart";
    struct Case {
        const char* what;
        std::int64_t remain;
        int celebrations, comments;
        bool ended;
        bool moved; // the comment group stands in the celebration group's place
    };
    const Case cases[] = {
        {"ended, comments only", -1, 0, 3, true, true},
        {"no time left, nothing yet", 0, 0, 0, false, false},
        {"both counts", 3600, 2, 3, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WelcomePartyDto dto;
        dto.cardId = 10001;
        dto.remainTime = c.remain;
        dto.celebrationNum = c.celebrations;
        dto.joinNum = c.comments;
        cell->setDispData(dto);
        EXPECT_EQ(cell->getText("_princeNameLabel"), "[Bright] Aren");
        if (c.ended) {
            EXPECT_EQ(cell->getText("_remainingTimeLabel"), lang("02229"));
        } else {
            EXPECT_NE(cell->getText("_remainingTimeLabel"), lang("02229"));
        }
        EXPECT_EQ(colourOf(cell, "_remainingTimeLabel"),
                  c.ended ? PartsBaseObj::_color3BMain : PartsBaseObj::_color3BPopupBeige);
        EXPECT_EQ(cell->getNodeVisible("_celebrationNode"), c.celebrations > 0);
        EXPECT_EQ(cell->getNodeVisible("_commentNode"), c.comments > 0);
        EXPECT_FLOAT_EQ(cell->getNodePositionX("_commentNode"),
                        c.moved ? cell->getNodePositionX("_celebrationNode") : commentAt);
    }
}

// The title is broken into lines at its label's width: a label without one would stand one
// character a line, down across the rows below.
TEST_F(ImprovePartyListCellTest, TheTitleKeepsToOneLineOfTheRowsWidth) {
    for (bool host : {true, false}) {
        SCOPED_TRACE(host);
        PartsBaseObj* cell = nullptr;
        WelcomePartyDto dto;
        dto.partyMessage = "Welcome, prince";
        if (host) {
            auto* row = ImprovePartyListCellHostNode::createFromFile();
            ASSERT_NE(row, nullptr);
            addToScene(row);
            row->setDispData(dto);
            cell = row;
        } else {
            auto* row = ImprovePartyListCellInvitedNode::createFromFile();
            ASSERT_NE(row, nullptr);
            addToScene(row);
            row->setDispData(dto);
            cell = row;
        }
        EXPECT_EQ(cell->getText("_titleLabel"), "Welcome, prince");
        auto* title = dynamic_cast<engine::Label*>(cell->getObject("_titleLabel"));
        ASSERT_NE(title, nullptr);
        EXPECT_GT(title->getContentSize().width, title->getContentSize().height);
    }
}

// Each member the invited row names needs its kind, its own and those of the common row; a bad
// one is logged under the row's source and stays empty; another name is not the row's.
TEST_F(ImprovePartyListCellTest, TheInvitedRowBindsItsMembersOfTheirKind) {
    engine::RefPtr<engine::Node> stranger(engine::Node::create());
    expectMemberBindings<ImprovePartyListCellInvitedNode>(
        [] { return ImprovePartyListCellInvitedNode::create(); },
        {
            {"_hostNameLabel", engine::Label::create(), true, true, false},
            {"_hostNameLabel", engine::Node::create(), true, false, true},
            {"_princeNameLabel", engine::Node::create(), true, false, true},
            {"_princeFace", engine::Node::create(), true, false, true},
            {"_lookButtonNode", nullptr, true, false, true},
            {"_someOtherNode", engine::Node::create(), false, false, false},
        },
        "Classes/pelmora/parts/party/ImprovePartyListCell", stranger.get());
}

// Each button hands its callback the row that was pressed, even when the callback refills the
// cell with another row before it reads it (as a list reload does).
TEST_F(ImprovePartyListCellTest, AButtonsCallbackKeepsThePressedRowWhileTheCellIsRefilled) {
    auto* cell = ImprovePartyListCellInvitedNode::createFromFile();
    ASSERT_NE(cell, nullptr);
    addToScene(cell);
    using Press = void (ImprovePartyListCellInvitedNode::*)(engine::Ref*, unsigned int);
    using Set = void (ImprovePartyListCellInvitedNode::*)(const ImprovePartyListCellBaseNode::RowCallback&);
    const std::pair<Press, Set> buttons[] = {
        {&ImprovePartyListCellInvitedNode::onClickedViewButton,
         &ImprovePartyListCellInvitedNode::setCallbackViewButton},
        {&ImprovePartyListCellInvitedNode::onClickedCelebrateButton,
         &ImprovePartyListCellInvitedNode::setCallbackCelebrateButton},
        {&ImprovePartyListCellInvitedNode::onClickedCommentButton,
         &ImprovePartyListCellInvitedNode::setCallbackCommentButton},
    };
    for (const auto& [press, set] : buttons) {
        WelcomePartyDto pressed;
        pressed.welcomePartyId = 11;
        cell->setDispData(pressed);
        std::int64_t seen = 0;
        (cell->*set)([cell, &seen](const WelcomePartyDto& row) {
            WelcomePartyDto other;
            other.welcomePartyId = 22;
            cell->setDispData(other);
            seen = row.welcomePartyId;
        });
        (cell->*press)(nullptr, PartsBase::kTouchUpInside);
        EXPECT_EQ(seen, 11);
    }
}

} // namespace
