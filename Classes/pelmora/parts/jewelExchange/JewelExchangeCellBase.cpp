/*
 * Draws the exchange side of a cell from its copied prize and from the shared
 * ConfigJewelExchangeTop instance, which is read anew on each setup. setPrizeData must come before
 * setupDispInfo, and setTableView before setCallbackOnJewelIcon, because both use the stored value
 * as it is at that moment. setupDispInfo runs the single setup steps in turn. The six button
 * handlers all pass through report, which hands the cell itself to the callback.
 */
#include "Classes/pelmora/parts/jewelExchange/JewelExchangeCellBase.h"

#include <ctime>
#include <iostream>
#include <stdexcept>

#include "Classes/pelmora/Config/ConfigJewelExchangeTop.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/jewelExchange/JewelExchangeTableView.h"
#include "Classes/pelmora/parts/jewelExchange/JewelNecessary.h"
#include "Classes/zelklib/utils/Saturate.h"

namespace {

// The icons are numbered from 0, so the nodes are _necessary0 to _necessary4.
constexpr int kNecessaryCount = 5;

} // namespace

namespace {

using cnlang::lang;

// Converts to the device's time zone. localtime_r fills the caller's struct, where localtime would
// return a shared buffer that the next call overwrites.
std::tm localOf(std::int64_t seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm out{};
    localtime_r(&t, &out);
    return out;
}

// Indexed by changeableStatus, so the order is fixed: 0 unreleased, 1 freed, 2 disable. Status 2
// is also the value the steps below test for.
const char* kStatusTimelines[] = {"unreleased", "freed", "disable"};

// Only a text that reads whole as a date is one: a partial read ("2026/05/01 …", "abc")
// would still give a time, long before the exchange's end, and show an end of its own.
bool isWholeDate(const std::string& text) {
    // strptime returns null on a mismatch, else the first character it didn't read. "2026-05-01
    // 10:00:00" ends at the terminator and passes; with ".0" behind it, it is refused. The parsed
    // fields are thrown away, as only the verdict matters.
    std::tm tm{};
    const char* end = strptime(text.c_str(), "%Y-%m-%d %H:%M:%S", &tm);
    return end && *end == '\0';
}

} // namespace

engine::SEL_CCControlHandler JewelExchangeCellBase::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                  const char* name) {
    static constexpr handlertable::Button<JewelExchangeCellBase> kButtons[] = {
        {"onClickedExchange", &JewelExchangeCellBase::onClickedExchange},
        {"onClickedPrinceDetail", &JewelExchangeCellBase::onClickedPrinceDetail},
        {"onClickedMemopiDetail", &JewelExchangeCellBase::onClickedMemopiDetail},
        {"onClickedPrinceProfile", &JewelExchangeCellBase::onClickedPrinceProfile},
        {"onClickedSetInfo", &JewelExchangeCellBase::onClickedSetInfo},
        {"onClickedVoice", &JewelExchangeCellBase::onClickedVoice},
    };
    if (target == this) {
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return PartsBase::onResolveCCBCCControlSelector(target, name);
}

// The one gate for all six buttons: it lets through a finished tap with a callback set. Passing
// the cell lets the receiver read its prize.
void JewelExchangeCellBase::report(const Callback& f, unsigned int event) {
    if (event != kTouchUpInside || !f) return;
    f(this);
}

void JewelExchangeCellBase::onClickedExchange(engine::Ref*, unsigned int event) {
    report(callbackOnExchange, event);
}
void JewelExchangeCellBase::onClickedPrinceDetail(engine::Ref*, unsigned int event) {
    report(callbackOnPrinceDetail, event);
}
void JewelExchangeCellBase::onClickedMemopiDetail(engine::Ref*, unsigned int event) {
    report(callbackOnMemopiDetail, event);
}
void JewelExchangeCellBase::onClickedPrinceProfile(engine::Ref*, unsigned int event) {
    report(callbackOnPrinceProfile, event);
}
void JewelExchangeCellBase::onClickedSetInfo(engine::Ref*, unsigned int event) {
    report(callbackOnSetInfo, event);
}
void JewelExchangeCellBase::onClickedVoice(engine::Ref*, unsigned int event) {
    report(callbackOnVoice, event);
}

void JewelExchangeCellBase::setCallbackOnJewelIcon(const std::function<void(JewelNecessary*)>& fn) {
    for (int i = 0; i < kNecessaryCount; ++i) {
        auto* necessary =
            dynamic_cast<JewelNecessary*>(getObject(("_necessary" + std::to_string(i)).c_str()));
        // A layout may have fewer than five icons, so a missing node is skipped and the search
        // goes on.
        if (!necessary) continue;
        necessary->setFilterNode(tableView);
        necessary->setCallbackOnJewelIcon(fn);
    }
}

// Splits at commas: "12,x,30" gives 12 and 30, and the empty piece after the comma in "12," is
// reported and skipped. Empty text returns at once, or it would be reported as a bad piece.
std::vector<int> JewelExchangeCellBase::noLimitGroups(const std::string& text) {
    std::vector<int> out;
    if (text.empty()) return out;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        const std::string piece =
            text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        // stoi throws for text without a number and for one too large for int. Catching inside the
        // loop means a bad piece costs only itself.
        try {
            out.push_back(std::stoi(piece));
        } catch (const std::exception& e) {
            std::cerr << "转换错误: " << piece << " (" << e.what() << ")\n";
        }
        // Must stand before the step to the next piece: npos + 1 wraps to 0, and the loop would
        // start over at the first piece for ever.
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

void JewelExchangeCellBase::setupDispInfo() {
    // The range check protects the array index; any other status leaves the timeline as it is.
    if (prize.changeableStatus >= 0 && prize.changeableStatus <= 2)
        runAnimationsForSequenceNamed(kStatusTimelines[prize.changeableStatus], 0);
    setText("_releaseCondition", prize.conditionText);
    setupExchangeCount();
    setupResetEveryday();
    setupNextResetTime();
    setupNeedJewel();
    setupExchangeButton();
    setupExchangeEndTime();
}

void JewelExchangeCellBase::setupExchangeCount() {
    const std::vector<int> groups =
        noLimitGroups(PelmoraAppConfig::getAsString(APP_CONFIG_CN_TEN_YEARS_PRINCE_EXCHANGE_LIMIT_TIME, ""));
    bool noLimit = false;
    // Integer division drops the last digit, so categories 120 to 129 all belong to group 12.
    for (int g : groups)
        noLimit = noLimit || g == prize.categoryId / 10;
    // The group is tested before the maximum, so a category in a no-limit group shows its count in
    // the no-limit text even if it has a maximum. A maximum of 0 outside these groups also means
    // no limit, but keeps the text already in the label.
    if (noLimit) {
        setNodeVisible("_txtNoLimit", true);
        setNodeVisible("_nodeExchangeCount", false);
        setText("_txtNoLimit", PelmoraFormat::format(lang("10528"), prize.exchangeCount));
    } else if (prize.maxExchangeCount == 0) {
        setNodeVisible("_txtNoLimit", true);
        setNodeVisible("_nodeExchangeCount", false);
    } else {
        setNodeVisible("_txtNoLimit", false);
        setNodeVisible("_nodeExchangeCount", true);
        setText("_exchangeCount", std::to_string(prize.exchangeCount));
        setText("_exchangeMax", std::to_string(prize.maxExchangeCount));
    }
}

void JewelExchangeCellBase::setupResetEveryday() {
    if (!prize.dayCountClearFlg) {
        setNodeVisible("_txtResetEveryday", false);
        return;
    }
    // The boundary is in minutes since midnight: 290 gives 4 and 50, the hour and the minute.
    const int m = ConfigJewelExchangeTop::getInstance()->jewelExchangeInfo.dateBoundaryMinute;
    setNodeVisible("_txtResetEveryday", true);
    setText("_txtResetEveryday", PelmoraFormat::format(lang("02117"), m / 60, m % 60));
}

void JewelExchangeCellBase::setupNextResetTime() {
    // The reset time is filled in only for a disabled prize; otherwise the label isn't touched.
    if (prize.changeableStatus != 2) return;
    const std::tm t = localOf(ConfigJewelExchangeTop::getInstance()->nextDateBoundaryTime);
    // tm_mon counts from 0, so May is 4 and needs the 1 added.
    setText("_txtResetTime",
            PelmoraFormat::format(lang("02118"), t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min));
}

void JewelExchangeCellBase::setupNeedJewel() {
    // Names the exchange about to be made: after 2 exchanges the title says 3. A plain + 1 would
    // be undefined at the largest int, hence saturate::add.
    setText("_needJewelTitle",
            prize.countVisibleFlg
                ? PelmoraFormat::format(lang("02855"), saturate::add(prize.exchangeCount, 1))
                : lang("02856"));
    auto* first = dynamic_cast<JewelNecessary*>(getObject("_necessary0"));
    if (!first) return;
    // front() on an empty list is undefined, so a prize that needs nothing hides the icon and
    // stops. Only the first needed item is drawn here.
    if (prize.needItemList.empty()) {
        first->setVisible(false);
        return;
    }
    first->setDispData(prize.needItemList.front());
    if (prize.changeableStatus == 2) first->setEnable(false);
}

void JewelExchangeCellBase::setupExchangeButton() {
    // Too few jewels changes only the colours, so the button can still be tapped; status 2 is what
    // disables it.
    if (!ConfigJewelExchangeTop::getInstance()->jewelExchangeInfo.isEnoughJewel(prize)) {
        setNodeColor("_btnExchange", PartsBaseObj::_color3BBtnDisable);
        setNodeColor("_txtExchange", PartsBaseObj::_color3BBtnDisable);
    }
    if (prize.changeableStatus == 2) setBtnEnable("_btnExchange", false);
}

void JewelExchangeCellBase::setupExchangeEndTime() {
    // Hidden first, so that each early return below leaves no old date showing.
    setNodeVisible("node_end_date", false);
    if (prize.exchangeEndDate.empty() || !isWholeDate(prize.exchangeEndDate)) return;
    const std::int64_t end = DateUtil::timeValueOf(prize.exchangeEndDate);
    // A copy, because mktime normalises the struct it is given and would otherwise change the
    // shared configuration.
    std::tm shown = ConfigJewelExchangeTop::getInstance()->jewelExchangeInfo.showEndDate;
    const std::int64_t shownEnd = static_cast<std::int64_t>(std::mktime(&shown));
    // The prize's own end is shown only if it comes before the end of the exchange; an equal time
    // stays hidden.
    if (end >= shownEnd) return;
    const std::tm t = localOf(end);
    setNodeVisible("node_end_date", true);
    setText("txt_end_date",
            PelmoraFormat::format(lang("02846"), t.tm_mon + 1, t.tm_mday,
                                  DateUtil::getWeekDayByIndex(t.tm_wday), t.tm_hour, t.tm_min) +
                lang("02857"));
}

void JewelExchangeCellBase::setOwnedLook() {
    setNodeColor("_btnExchange", PartsBaseObj::_color3BBtnDisable);
    setNodeColor("_txtExchange", PartsBaseObj::_color3BBtnDisable);
    setText("_txtExchange", lang("02123"));
}
