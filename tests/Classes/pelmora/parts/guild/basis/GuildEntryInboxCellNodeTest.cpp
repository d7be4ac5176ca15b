// The entry request row from its layout: the applicant and comment shown, the last login
// against the synced clock, and the buttons reporting the cell's own copy of its latest
// request, or nothing before a screen listens.
#include "Classes/pelmora/parts/guild/basis/GuildEntryInboxCellNode.h"

#include <gtest/gtest.h>

#include <vector>

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "engine/2d/Label.h"
#include "engine/ui/Control.h"
#include "tests/Classes/pelmora/parts/prince/PrincePartsFixture.h"

namespace {

using GuildEntryInboxCellNodeTest = PrincePartsFixture;

GuildEntryInbox request(long long id, const char* nickName, const char* comment, std::int64_t lastLogin) {
    GuildEntryInbox r;
    r.guildEntryId = id;
    r.entryComment = comment;
    r.userInfo.nickName = nickName;
    r.userInfo.lastLoginDate = lastLogin;
    return r;
}

std::string textOf(GuildEntryInboxCellNode* cell, const char* name) {
    auto* label = dynamic_cast<engine::Label*>(cell->getChildByName(name));
    EXPECT_NE(label, nullptr) << name;
    return label ? label->getString() : std::string();
}

TEST_F(GuildEntryInboxCellNodeTest, TheButtonsReportTheCellsOwnCopyOfItsLatestRequest) {
    TimeSyncLogic::setDeviceClockForTesting([] { return std::int64_t(1'600'000'000'000); });
    TimeSyncLogic::getInstance()->setServerTime(std::int64_t(1'700'000'000'000));
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    GuildEntryInboxCellNode* cell = GuildEntryInboxCellNode::createFromFile();
    ASSERT_NE(cell, nullptr);

    // No callbacks yet: both buttons do nothing.
    cell->onClickedConfirmButton(nullptr, 0);
    cell->onClickedInfoButton(nullptr, 0);

    std::vector<long long> confirmed, info;
    cell->setCallbackOnClickedConfirmButton(
        [&](const GuildEntryInbox& r) { confirmed.push_back(r.guildEntryId); });
    cell->setCallbackOnClickedInfoButton([&](const GuildEntryInbox& r) { info.push_back(r.guildEntryId); });
    {
        std::vector<GuildEntryInbox> rows{request(11, "Ann", "let me in", now - 3600)};
        cell->setDispData(rows[0]);
        rows.clear(); // the screen's rows may go; the cell keeps its copy
        cell->onClickedConfirmButton(nullptr, 0);
    }
    EXPECT_EQ(textOf(cell, "_nickName"), "Ann");
    EXPECT_EQ(textOf(cell, "_commentLabel"), "let me in");
    EXPECT_EQ(textOf(cell, "_lastLoginLabel"), DateUtil::pastTimeString(now - 3600, now));

    cell->setDispData(request(12, "Ben", "", now - 59)); // reused for another row
    EXPECT_EQ(textOf(cell, "_commentLabel"), "");
    EXPECT_EQ(textOf(cell, "_lastLoginLabel"), DateUtil::pastTimeString(now - 59, now));
    // Through the layout's own buttons.
    for (const char* name : {"btn_info", "btn_confirm"}) {
        auto* button = dynamic_cast<engine::Control*>(cell->getChildByName(name));
        ASSERT_NE(button, nullptr) << name;
        button->sendActionsForControlEvents(32u);
    }
    EXPECT_EQ(confirmed, (std::vector<long long>{11, 12}));
    EXPECT_EQ(info, (std::vector<long long>{12}));
    TimeSyncLogic::setDeviceClockForTesting(nullptr);
}

} // namespace
