/*
 * Fills one ranking row from a value map, for a player through setDispData or for a guild through
 * setDispGuildData, and passes button presses on to callbacks. Both ways of filling keep a copy of
 * the map, set the texts and then share the helpers for the leader's face, the highlight and the
 * rank. The helpers find their nodes by name, so the layout has to be loaded before the row is
 * filled.
 */
#include "Classes/pelmora/parts/event/EventRankingItem.h"

#include <string>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/guild/GuildMemberDao.h"
#include "Classes/pelmora/parts/common/PrinceFace.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/base/Log.h"
#include "engine/ui/ControlButton.h"

namespace {

std::string points(const engine::ValueMap& entry) {
    return PartsBaseReader::longToStringWithComma(PartsBaseReader::getDataLL(entry, "eventPoint"), false) +
           "pt";
}

} // namespace

EventRankingItem* EventRankingItem::createFromFile() {
    // A failed load and a layout whose root is another class end alike: the cast gives null, which
    // is logged and returned.
    auto* row = dynamic_cast<EventRankingItem*>(PartsBase::loadUI(kLayout));
    if (!row) engine::log(engine::LogLevel::Error, "EventRankingItem: %s does not load as the row", kLayout);
    return row;
}

void EventRankingItem::btnEvent(engine::Ref* sender, unsigned int event) {
    if (!sender || getIsMovePage()) return;
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || (event != kTouchUpInside && event != kTouchUpOutside)) return;
    // The sound comes before the name is looked at, so a release on a button is heard even when no
    // callback is set for it.
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0);
    const std::string& name = button->getName();
    if (name == "btn_heart" && callbackOnHeart) callbackOnHeart(this);
    if (name == "btn_score" && callbackOnScore) callbackOnScore(this);
}

void EventRankingItem::setDispData(const engine::ValueMap& entry) {
    valueMap = entry;
    setText("txt_point", points(entry));
    setText("txt_name", getDataStr(entry, "nickname"));
    setText("txt_myRank", PelmoraFormat::format("RANK%d", getDataInt(entry, "lv")));
    showLeader(entry);
    showOwn(getDataLL(entry, "accountId") == PlatformUtils::getAccountId<long long>());
    showRank(getDataInt(entry, "ranking"));
}

void EventRankingItem::setDispGuildData(const engine::ValueMap& entry) {
    valueMap = entry;
    setText("txt_point", points(entry));
    setText("txt_name", getDataStr(entry, "guildName"));
    // The leader's name is an argument of the text, never a format.
    setText("txt_myRank", PelmoraFormat::format(CCINIParserManager::getInstance()->getCNLang("01876"),
                                                getDataStr(entry, "guildLeaderName")));
    // The face is shown only for a card that MCardDao finds. Visibility is set both ways, so a row
    // filled again with a known card gets its face back.
    const bool known = MCardDao::isById(getDataLL(entry, "leaderCardId"));
    setNodeVisible("ccb_prince", known);
    if (known) showLeader(entry);
    const std::int64_t ownGuild =
        GuildMemberDao::getInstance()->findMember(PlatformUtils::getAccountId<long long>()).guildId;
    // Compared by guild id, not account id, so the highlight does not depend on the player being
    // the leader.
    showOwn(getDataLL(entry, "guildId") == ownGuild);
    showRank(getDataInt(entry, "ranking"));
}

void EventRankingItem::showLeader(const engine::ValueMap& entry) {
    auto* face = dynamic_cast<PrinceFace*>(getObject("ccb_prince"));
    if (!face) return;
    face->setDispData(getDataLL(entry, "leaderCardId"), getDataBool(entry, "isLeaderLimitBreakMax"),
                      getDataBool(entry, "isLove"), getDataInt(entry, "dearnessLevel"), true);
    face->setInfoButtonVisible(false);
}

void EventRankingItem::showOwn(bool own) {
    setNodeVisible("ccb_bg", own);
    if (!own) return;
    if (auto* bg = dynamic_cast<PartsBase*>(getObject("ccb_bg")))
        bg->runAnimationsForSequenceNamed("Default Timeline", 0);
}

void EventRankingItem::showRank(int rank) {
    // Emptied first because the medal branch returns without writing a number: a row that showed
    // "12" and is filled again with rank 2 would otherwise keep the old text under its medal. Rank
    // 2 takes kMedals[1]; rank 12 takes the common picture and the text "12"; rank 0 gives "--".
    setText("txt_rank", "");
    static const char* const kMedals[] = {"images/ui/ico_00112.png", "images/ui/ico_00113.png",
                                          "images/ui/ico_00114.png"};
    if (rank >= 1 && rank <= 3) {
        setImg("img_rank", kMedals[rank - 1]);
        return;
    }
    setImg("img_rank", "images/ui/ico_00115.png");
    setText("txt_rank", rank == 0 ? std::string("--") : PelmoraFormat::format("%d", rank));
    setNodePosition("txt_rank", 0, -6);
}
