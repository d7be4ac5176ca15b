/*
 * Runs the map of one area group: it puts every area's button, roads, markers and character
 * figures in place and turns taps into scene changes or requests. onEnter loads the group's areas,
 * settles which area counts as last selected, then runs setupArea over them, and the later steps
 * rely on what that loop collected. Taps go through btnEvent to selectArea or, on a world2 map, to
 * selectAreaWorld2. Server replies mostly end in opening this map again, so the new state is read
 * afresh. The last chosen area of each group is kept in a static list that outlives the map.
 */
#include "Classes/pelmora/parts/quest/QuestMapDetail.h"
#include "Classes/pelmora/core/ResourceNames.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <limits>
#include <memory>
#include <random>
#include <set>

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigQuestRoadBonus.h"
#include "Classes/pelmora/Config/ConfigTutorialInfo.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MQuestGroupCustomDao.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCardCustomDao.h"
#include "Classes/pelmora/data/quest/MAreaDao.h"
#include "Classes/pelmora/data/quest/MAreaEffect.h"
#include "Classes/pelmora/data/quest/MAreaGroupDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/quest/MQuestGroupAreaStoryAppearanceDao.h"
#include "Classes/pelmora/data/quest/MQuestGroupBadgeCustomDao.h"
#include "Classes/pelmora/data/quest/TAreaEffectStatusDao.h"
#include "Classes/pelmora/data/quest/TAreaStatusCustomDao.h"
#include "Classes/pelmora/data/quest/TAreaStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestGroupBadgeStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestGroupStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestStatusDao.h"
#include "Classes/pelmora/logic/CardStyleLogic.h"
#include "Classes/pelmora/logic/DetailAreaChangeLogic.h"
#include "Classes/pelmora/logic/FavoritePrinceLogic.h"
#include "Classes/pelmora/logic/QuestMapDetailLogic.h"
#include "Classes/pelmora/logic/QuestOpenConditionCheckLogic.h"
#include "Classes/pelmora/logic/QuestShiftGroup.h"
#include "Classes/pelmora/logic/TermQuestEffectLogic.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/QuestListLayerParameter.h"
#include "Classes/pelmora/navigation/QuestSupporterListParameter.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/LabeledAttensionBadge.h"
#include "Classes/pelmora/parts/main/worldmap/AreaStorySDPrince.h"
#include "Classes/pelmora/parts/quest/QuestRewardBox.h"
#include "Classes/pelmora/parts/quest/QuestRoadBonus.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Random.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/ui/ControlButton.h"

// Shared by all instances, so the choice survives the map being freed. addAreaIdList keeps it to
// one entry per area group.
std::vector<MArea> QuestMapDetail::areaIdList;

namespace {
const std::string& kApiBonusGet = reqpath::ConfigQuestRoadBonus::get;
constexpr const char* kFont = "fonts/ModeMinAStd-B.ttf";
constexpr int kTagAreaName = 101;
constexpr int kTagArrow = 102;
constexpr int kTagNextIcon = 103;
constexpr int kTagNewQuestBadge = 104;
constexpr int kTagHighlight = 107;
constexpr int kTagNewAreaMark = 108;
constexpr int kTagCrown = 110;
// Clear rewards shown with the item marker (the prince card has its own).
const engine::Color3B kGrey(122, 122, 122);

void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

// Numbers start at 1 and follow the order of areaList, so the third area of the group is looked up
// as btn_area_3.
std::string buttonName(int number) {
    return "btn_area_" + std::to_string(number);
}

bool windowHolds(const MQuestGroup& g, std::int64_t now) {
    return DateUtil::isStillValidNow(now, g.playableStartDate, g.playableEndDate);
}

bool hasAreaStatus(std::int64_t account, std::int64_t areaId) {
    return TAreaStatusDao::isById(account, areaId);
}

} // namespace

QuestMapDetail* QuestMapDetail::create() {
    auto* part = new QuestMapDetail();
    if (!part->init()) {
        delete part;
        return nullptr;
    }
    part->autorelease();
    return part;
}

QuestMapDetail::~QuestMapDetail() {
    // Only our own delegate goes: the next screen takes the requests before this map is freed,
    // and clearing its delegate would lose its replies.
    if (ConfigQuestRoadBonus::getInstance()->getDelegate() == this)
        ConfigQuestRoadBonus::getInstance()->setDelegate(nullptr);
    if (ConfigQuest::getInstance()->getDelegate() == this) ConfigQuest::getInstance()->setDelegate(nullptr);
    if (ApplicationManager::getInstance()->getWaitManager() == this)
        ApplicationManager::getInstance()->setWaitManager(nullptr);
    // The request may still be running, so its delegate is cleared before our reference is given
    // back; a late reply would otherwise reach a freed map.
    if (areaEffectStatusRequest) {
        if (areaEffectStatusRequest->getDelegate() == this) areaEffectStatusRequest->setDelegate(nullptr);
        areaEffectStatusRequest->release();
    }
    areaEffectStatusRequest = nullptr;
    // The map-in time: effects of the first visit stop once the map has been left.
    const long groupId = static_cast<long>(ConfigQuest::getInstance()->areaGroupId);
    const std::time_t now = static_cast<std::time_t>(TimeSyncLogic::getInstance()->getSyncedUnixTime());
    // Stays an empty string if the time cannot be converted, and is stored that way.
    char stamp[32] = "";
    if (const std::tm* local = std::localtime(&now))
        std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", local);
    PelmoraOptionManager::getInstance()->setMapInTime(groupId, stamp, true);
    PelmoraOptionManager::getInstance()->setVisibleMapVignetteNewMark(groupId, false, true);
}

engine::SEL_CCControlHandler QuestMapDetail::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const char* name) {
    static constexpr handlertable::Button<QuestMapDetail> kButtons[] = {
        {"btnEvent", &QuestMapDetail::btnEvent},
    };
    // Names meant for another target are left unresolved here.
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void QuestMapDetail::onEnter() {
    PartsBase::onEnter();
    // Taps on areas and figures are refused while this is set, so none can act on a map that is
    // still being built.
    isTouchLocked = true;
    accountId = PlatformUtils::getAccountId<long long>();
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    // Worked out once from the synced time and reused for the whole setup, so all areas are judged
    // against the same shift group.
    shiftGroupSeq = questshift::shiftGroupSeq(accountId, now);
    ConfigQuest* quest = ConfigQuest::getInstance();
    const std::int64_t groupId = quest->areaGroupId;

    areaList.clear();
    auto [begin, end] = MAreaDao::selectAll(); // key order is areaId order
    for (auto it = begin; it != end; ++it)
        if (it->second.areaGroupId == groupId) areaList.push_back(it->second);

    const MAreaGroup& group = MAreaGroupDao::selectById(groupId);
    const bool eventCountry = group.planEventId > 0;
    setupMapEffect(group, now);
    // Has to be known before checkAllClear, which gives up when it is not 0, and before the area
    // loop, which places the figures and markers by it.
    lastSelectedAreaId = getLastSelectedAreaId(groupId);
    const std::pair<EffectTiming, std::set<int>> entryEffects[] = {
        {2, {0, 1, 4, 5}}, {3, {2, 3}}, {5, {4, 5}}, {6, {0, 1}}};
    for (const auto& [timing, statuses] : entryEffects)
        showDetailMapEffectNotAutoRemoveWithTriggerQuestStatus(
            QuestMapDetailLogic::getQuestMapDetailEffectByEffectTiming(timing), statuses);
    if (group.countryEffectVisible == 1)
        if (engine::Node* effect =
                PartsBase::loadUI(eventCountry ? "ccbi/parts/anim/country/EventCountryEffect"
                                               : "ccbi/parts/anim/country/CountryEffect")) {
            effect->setPosition(engine::Vec2(0, 0));
            addChild(effect);
        }

    // A one-time hand-over: the id is copied and zeroed at once, so the next visit does not treat
    // the same area as newly opened. It is then dropped if the area has no main quest group inside
    // its playable window.
    openMainQuestAreaId = quest->openMainQuestAeraId;
    quest->openMainQuestAeraId = 0;
    if (!hasAvailableShowNextQuest(openMainQuestAreaId)) openMainQuestAreaId = 0;
    if (quest->hasNewOpenedArea) {
        // Cleared even when the area turns out not to qualify. With area 12 handed over and 11 and
        // 12 in nowOpenAreaIds, newOpenedAreaId becomes 12; with only 11 in the list it is left as
        // it was.
        quest->hasNewOpenedArea = false;
        if (openMainQuestAreaId > 0) {
            for (const engine::Value& v : quest->nowOpenAreaIds) {
                if (v.asInt64() == openMainQuestAreaId) {
                    newOpenedAreaId = openMainQuestAreaId;
                    break;
                }
            }
        }
    }
    // May fill in lastSelectedAreaId, so it must run before the loop that reads it.
    checkAllClear(shiftGroupSeq);

    // The last area whose effect changes its icon: its change is set up once every area is in place.
    engine::ControlButton* iconButton = nullptr;
    MArea iconArea;
    std::string iconImage;
    int number = 0;
    for (const MArea& area : areaList) {
        // The number goes up for each area whether or not it gets a button, so a missing button
        // does not shift the names of the areas after it.
        if (engine::ControlButton* changing = setupArea(area, ++number, now, eventCountry)) {
            iconButton = changing;
            iconArea = area;
            iconImage = resourcenames::join("images/ui/", currentAreaEffect(area, now).iconImageName);
        }
    }

    // Needs the finished loop: setupArea collects the outdoor figures, and buttonSetting adds up
    // areaStoryCount.
    if (world2Type == 1 && ConfigTutorialState::getInstance()->isForceTutorialFinished()) {
        areaStoryCardSetting();
        areaStoryBadgeSetting();
    }
    setupAreaAnimationExec();
    if (iconButton) iconChangeAnimSetting(iconButton, iconArea, iconImage);
    // nextIconArea was set by the marker methods during the loop; the area written last is the one
    // handed over.
    if (!isAreaAnimReserved) changeMapPosition(groupId, nextIconArea, false, false);
}

// Dresses one area and returns its button only if the current effect replaces the icon, so onEnter
// can set up the icon change afterwards. Null covers the rest: an outdoor figure, a missing
// button, a hidden area or an ordinary icon. The order matters, since the labels and markers are
// placed by the size the button has once its image is on.
engine::ControlButton* QuestMapDetail::setupArea(const MArea& area, int number, std::int64_t now,
                                                 bool eventCountry) {
    const MAreaEffect effect = currentAreaEffect(area, now);
    // This type has no button, just a figure kept under its area id. It stays hidden until
    // areaStoryCardSetting picks a story for it.
    if (area.areaType == 4) {
        if (auto* figure = dynamic_cast<AreaStorySDPrince*>(
                getObject(("outdoor_prince_" + std::to_string(number)).c_str()))) {
            figure->setVisible(false);
            outdoorPrinceMap[area.areaId] = figure;
        }
        return nullptr;
    }
    auto* button = dynamic_cast<engine::ControlButton*>(getObject(buttonName(number).c_str()));
    if (!button) return nullptr;
    // btnEvent finds the tapped area by this tag, and selectHiddenArea builds the names of the
    // effect nodes from it.
    button->setTag(number);
    areaBtnIdMap.emplace(area.areaId, number);
    btnAreaIds.push_back(area.areaId);

    if (!effect.effectImageName.empty()) showAreaEffect(button, effect.effectImageName);
    // An area an unseen effect is about to reveal stays hidden until its opening plays; an
    // effect that hides the icon leaves nothing of the area on the map.
    bool revealPending = false;
    // The row must exist before its viewStatus counts, so an area without an effect row is not
    // taken as having an unseen effect.
    if (TAreaEffectStatusDao::isById(accountId, effect.areaEffectId) &&
        TAreaEffectStatusDao::selectById(accountId, effect.areaEffectId).viewStatus == 0) {
        // The first row one priority below decides, as it does for the opening animation: a
        // later hidden row of that priority taken here alone would hide the area for an opening
        // that never plays, and the area could not be reached on this visit.
        const MAreaEffect before = previousAreaEffect(effect, now);
        // Pending only when an earlier effect hid the icon and the current one shows it again.
        // With no earlier effect, where areaEffectId is 0, the area is shown straight away.
        revealPending = before.areaEffectId > 0 && before.areaIconVisible == 0 && effect.areaIconVisible == 1;
    }
    if (revealPending || (effect.areaEffectId > 0 && effect.areaIconVisible == 0)) {
        // Both kinds of hiding also remove the road numbered one below the area's own: roadId 7
        // hides img_road_6.
        button->setVisible(false);
        // A master road id of the lowest value has no road before it.
        if (area.roadId != std::numeric_limits<std::int64_t>::min()) setRoadVisible(area.roadId - 1, false);
        // A pending reveal carries on, so that the hidden button already has its image, labels and
        // markers when the opening plays.
        if (!revealPending) return nullptr;
    }

    const bool hasStatus = hasAreaStatus(accountId, area.areaId);
    std::string image;
    bool highlight = false;
    bool newMark = false;
    // An effect's icon takes precedence over the area's own images and gets neither the highlight
    // nor the new mark. Otherwise a world2 area without a status row shows its inactive image,
    // while on other maps a locked area keeps its normal one.
    const bool iconChanges = !effect.iconImageName.empty();
    if (iconChanges) {
        image = PelmoraResourceUtil::getCheckImagePath("images/ui/", effect.iconImageName);
    } else {
        image = PelmoraResourceUtil::getCheckImagePath("images/ui/", area.areaIconImageId);
        if (world2Type == 1) {
            if (hasStatus) {
                highlight = true;
                newMark = area.areaId == newOpenedAreaId && openMainQuestAreaId > 0;
            } else {
                image = PelmoraResourceUtil::getCheckImagePath("images/ui/", area.inactiveAreaIconImageId);
            }
        }
    }
    // Comes before the name, cost and markers because it changes the preferred size, and those are
    // placed by the button's size.
    btnImageChange(image, button, highlight, newMark);
    if (world2Type == 0 && area.areaType == 0) showAreaName(button, area);
    // Runs before buttonSetting, so a next marker on the same area replaces the map target that
    // the emergency marker sets.
    if (eventCountry) eventAreaSetting(button, area, shiftGroupSeq);

    const bool tutorialDone = ConfigTutorialState::getInstance()->isForceTutorialFinished();
    // A world2 area goes through even without a status row, because buttonSetting still has to
    // place its figure. During the tutorial no area goes through, so on an ordinary map areas with
    // a status row take the locked look below as well.
    if (tutorialDone && (world2Type == 1 || hasStatus)) {
        buttonSetting(button, area, shiftGroupSeq, image, eventCountry);
    } else if (world2Type == 0) {
        // Locked areas of type 0 stay on the map in grey. Types 1, 2 and 3 disappear, the first
        // two together with their own road.
        if (area.areaType == 0) {
            button->setColor(kGrey);
        } else if (area.areaType == 3) {
            button->setVisible(false);
        } else if (area.areaType == 1 || area.areaType == 2) {
            button->setVisible(false);
            setRoadVisible(area.roadId, false);
        }
    }
    return iconChanges ? button : nullptr;
}

void QuestMapDetail::btnImageChange(const std::string& image, engine::ControlButton* button, bool highlight,
                                    bool newAreaMark) {
    if (!button) return;
    // Loaded for its size; if the image cannot be loaded the button keeps its old look, and
    // neither highlight nor mark is added.
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(image);
    if (!texture) return;
    using State = engine::Control::State;
    // A sprite can hang under one parent only, so each state gets its own instead of sharing one.
    for (State s : {State::NORMAL, State::HIGH_LIGHTED, State::DISABLED, State::SELECTED})
        if (engine::Scale9Sprite* sprite = engine::Scale9Sprite::create(image))
            button->setBackgroundSpriteForState(sprite, s);
    button->setPreferredSize(texture->getContentSize());
    // The new area mark depends on the highlight: asking for it alone does nothing.
    if (!highlight) return;
    if (engine::Node* effect = PartsBase::loadUI("ccbi/parts/anim/country/Country_Map_Icon_Effect")) {
        if (auto* part = dynamic_cast<PartsBase*>(effect))
            part->runAnimationsForSequenceNamed("Default Timeline", 0);
        effect->setTag(kTagHighlight);
        effect->setPosition(engine::Vec2(17, 13.5f));
        button->addChild(effect);
    }
    if (newAreaMark) {
        // The mark is the inactive icon of the new area. It is added after the highlight, at the
        // same point, so it is drawn over it.
        const MArea& opened = MAreaDao::selectById(newOpenedAreaId);
        if (engine::Sprite* mark = engine::Sprite::create(
                PelmoraResourceUtil::getCheckImagePath("images/ui/", opened.inactiveAreaIconImageId))) {
            mark->setTag(kTagNewAreaMark);
            mark->setPosition(engine::Vec2(17, 13.5f));
            button->addChild(mark);
        }
    }
}

void QuestMapDetail::setRoadVisible(std::int64_t roadNo, bool visible) {
    // The prefix takes 9 characters and a 64-bit number at most 20, so with the terminator 30 of
    // the 48 are used. A road the layout does not have is passed over.
    char name[48];
    std::snprintf(name, sizeof name, "img_road_%lld", static_cast<long long>(roadNo));
    if (auto* road = dynamic_cast<engine::Sprite*>(getObject(name))) road->setVisible(visible);
}

// Takes the first quest group of the area; with none, a default group stands in. The cost comes
// from the same calculation that selectArea uses for its stamina checks, so the number on the map
// is the one that is tested.
void QuestMapDetail::showCost(engine::ControlButton* button, MArea area) {
    const std::vector<MQuestGroup> groups = MQuestGroupCustomDao::selectByAreaId(area.areaId);
    const MQuestGroup group = groups.empty() ? MQuestGroup{} : groups.front();
    const int cost = TermQuestEffectLogic::getQuestPlayCost(group.playCost, questGroupTypeOf(group));
    const std::string text =
        PelmoraFormat::format(CCINIParserManager::getInstance()->getCNLang("02428"), cost);
    engine::Label* label =
        engine::Label::createWithTTF(text, kFont, 14, engine::Size::ZERO, engine::TextHAlignment::CENTER);
    if (!label) return;
    const engine::Size size = button->getContentSize();
    label->setPosition(engine::Vec2(size.width * 0.5f, size.height - 27));
    button->addChild(label);
}

void QuestMapDetail::showAreaName(engine::ControlButton* button, MArea area) {
    const engine::Size size = button->getContentSize();
    // The name shown may differ from the one in the master row, since it goes through
    // DetailAreaChangeLogic first.
    engine::Label* label = engine::Label::createWithTTF(
        DetailAreaChangeLogic::getAreaName(static_cast<long>(area.areaId), area.areaName), kFont, 15,
        engine::Size(size.width, 19), engine::TextHAlignment::CENTER);
    if (!label) return;
    label->setColor(engine::Color3B(76, 52, 9));
    label->setAnchorPoint(engine::Vec2(0.5f, 0));
    label->setPosition(engine::Vec2(size.width * 0.5f, 0));
    // setImageTargetArea finds the label by this tag when it has to bring it forward.
    label->setTag(kTagAreaName);
    button->addChild(label);
}

// Sets up an unlocked area according to its type. Types 1 and 2 need just their play status, and
// type 3 is left as it is. Type 0 goes further: it scans the player's quest groups to choose a
// marker, counts new quests and badges, and then decides where the figure, badge and crown stand.
void QuestMapDetail::buttonSetting(engine::ControlButton* button, MArea area, int shiftGroup,
                                   const std::string& image, bool isEventCountry) {
    const bool hasStatus = hasAreaStatus(accountId, area.areaId);
    if (area.areaType == 1 || area.areaType == 2) {
        if (!hasStatus) return;
        const int status = TAreaStatusDao::selectById(accountId, area.areaId).playStatus;
        // Statuses 0 and 1 keep the button and hide its road, with the cost shown for type 1
        // alone. Status 2 hides the button and leaves the road as it is. Status 4 switches the
        // image through roadImageOff. Anything else changes nothing.
        if (status == 0 || status == 1) {
            button->setAnchorPoint(engine::Vec2(0.5f, 0));
            if (area.areaType == 1) showCost(button, area);
            setRoadVisible(area.roadId, false);
        } else if (status == 2) {
            button->setVisible(false);
        } else if (status == 4) {
            roadImageOff(image, button, static_cast<AreaType>(area.areaType));
            setRoadVisible(area.roadId, false);
        }
        return;
    }
    if (area.areaType != 0) return;
    const std::int64_t areaId = area.areaId;
    const std::int64_t last = lastSelectedAreaId;
    // Runs long after this method has returned, so it holds copies of the area id and button
    // pointer instead of references to locals. It checks the touch lock itself because a tap on
    // the figure does not pass through btnEvent.
    ChibiTapCallback onTap = [this, areaId, button](AreaStorySDPrince*) {
        if (isTouchLocked) return;
        playSE("11001");
        selectAreaWorld2(areaId, button);
    };
    const TAccount& account = TAccountDao::selectById(accountId);
    // A locked world2 area gets a figure but no marker, badge or crown. The favourite card goes to
    // the area last selected; the other areas get card 0, with the fourth argument false for the
    // newly opened one and true for the rest.
    if (!hasStatus) {
        if (world2Type != 1) return;
        if (last != 0 && last == areaId)
            setupChibiSelfy(button,
                            CardStyleLogic::getDispCardId(FavoritePrinceLogic::getDispUserCardId(account)), 0,
                            false, onTap);
        else if (last != 0 && areaId == newOpenedAreaId)
            setupChibiSelfy(button, 0, 0, false, onTap);
        else
            setupChibiSelfy(button, 0, 0, true, onTap);
        return;
    }

    bool scoreStatus = false;
    int badgeTotal = 0;
    int badgeWon = 0;
    for (const MQuestGroup& g : MQuestGroupCustomDao::selectByAreaId(areaId)) {
        // These groups feed the crown alone: a status row for one of them sets scoreStatus, and
        // their badges are counted as total and won.
        if (g.compType != 6) continue;
        if (TQuestGroupStatusDao::isById(accountId, g.questGroupId)) scoreStatus = true;
        for (const MQuestGroupBadge& badge :
             MQuestGroupBadgeCustomDao::selectByQuestGroupId(g.questGroupId)) {
            ++badgeTotal;
            if (TQuestGroupBadgeStatusDao::isById(accountId, badge.questGroupBadgeId)) ++badgeWon;
        }
    }

    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    int newQuestCount = 0;
    bool showNext = false;
    bool showEvent = false;
    std::int64_t storyCardId = 0;
    // The status table has no index by area, so all rows are walked and joined to their master
    // group, which tells the area.
    auto [begin, end] = TQuestGroupStatusDao::selectAll();
    for (auto it = begin; it != end; ++it) {
        const TQuestGroupStatus& g = it->second;
        if (g.accountId != accountId) continue;
        const MQuestGroup& q = MQuestGroupDao::selectById(g.questGroupId);
        if (q.areaId != areaId) continue;
        const int t = q.questGroupType;
        const int p = g.playStatus;
        const bool eventMain = (t == 9 || t == 14 || t == 21) && q.compType == 1;
        // Status 4 can raise the next marker but nothing else. The continue keeps such a group out
        // of the story and new quest counts.
        if (p == 4) {
            if (t == 0 || t == 17) showNext = true;
            if (isEventCountry && eventMain &&
                QuestOpenConditionCheckLogic::validBaseTimeCondition(q.questGroupId))
                showNext = true;
            continue;
        }
        if ((t == 12 || t == 20) && p <= 1) {
            const MQuestGroupAreaStoryAppearance& story =
                MQuestGroupAreaStoryAppearanceDao::selectById(g.questGroupId);
            // The ids are compared because the lookup is made without checking that a story row
            // exists for this group. The card must exist too, as its id is passed on to the
            // figure. With several stories the last one found gives the card, while areaStoryCount
            // goes up for each and keeps adding over all areas.
            if (story.questGroupId == g.questGroupId && MCardDao::isById(story.mainCardId)) {
                storyCardId = story.mainCardId;
                ++areaStoryCount;
            }
        }
        const bool window = windowHolds(q, now);
        // Counts for the badge when the status is 0 or 1 and the window is open. Groups with
        // joinConditionType 2 must also pass the time condition of the player's shift group.
        if (p <= 1 && window &&
            (q.joinConditionType != 2 ||
             QuestOpenConditionCheckLogic::validTimeCondition(shiftGroup, q.questGroupId)))
            ++newQuestCount;
        if (isEventCountry && world2Type == 0 && eventMain && p <= 1 && window) showNext = true;
        // Types 0 and 17 ask for no open window, unlike the event cases around this line.
        if ((t == 0 || t == 17) && p <= 1) showNext = true;
        // A finished group, status 2, still counts here if replayFlg is 1, so a repeatable event
        // keeps its marker after the first clear.
        if (t == 3 && (p <= 1 || (p == 2 && q.replayFlg == 1)) && window && q.joinConditionType == 2 &&
            QuestOpenConditionCheckLogic::validTimeCondition(shiftGroup, q.questGroupId))
            showEvent = true;
        if ((t == 14 || t == 21) && world2Type == 1 && p <= 1 && window) showNext = true;
    }
    const TAreaStatus& areaStatus = TAreaStatusDao::selectById(accountId, areaId);
    // One marker at most, in this order: next quest, event, clear reward. The last two appear on
    // ordinary maps only.
    if (showNext) {
        // Without a remembered area, the first one with a next quest takes that role. As areas are
        // set up in id order, with candidates 4 and 9 it is area 4. This must come before
        // showNextIcon, which compares the area with it.
        if (lastSelectedAreaId == 0) lastSelectedAreaId = getAreaId(area.areaGroupId, area, false);
        showNextIcon(button, area, storyCardId > 0);
    } else if (showEvent) {
        if (world2Type == 0) showEventIcon(button, area);
    } else if (areaStatus.rewardObjectType != 0 && world2Type == 0) {
        showClearRewardIcon(button, static_cast<GameObjectType>(areaStatus.rewardObjectType));
    }

    // Read again because the marker step may just have set it; the copy taken at the top can be
    // out of date.
    const std::int64_t l = lastSelectedAreaId;
    bool raised = storyCardId > 0;
    bool visible = true;
    if (l == 0) {
        raised = raised || areaId == 0;
        if (world2Type == 1)
            setupChibiSelfy(button, areaId == 0 ? FavoritePrinceLogic::getDispCardIdForChibi(account) : 0,
                            storyCardId, true, onTap);
    } else if (l == areaId) {
        // The player's own figure stands here, so badge and crown use the raised height and start
        // hidden on a world2 map.
        raised = true;
        visible = false;
        if (world2Type == 1)
            setupChibiSelfy(button, FavoritePrinceLogic::getDispCardIdForChibi(account), storyCardId, false,
                            onTap);
    } else if (areaId == openMainQuestAreaId && (areaId == newOpenedAreaId || newOpenedAreaId <= 0)) {
        // An area opened just now also starts with badge and crown hidden, but at the lower height
        // unless a story raises it.
        visible = false;
        if (world2Type == 1) setupChibiSelfy(button, 0, storyCardId, false, onTap);
    } else if (world2Type == 1) {
        setupChibiSelfy(button, 0, storyCardId, true, onTap);
    }

    const engine::Size size = button->getContentSize();
    bool hasBadge = false;
    if (newQuestCount != 0) {
        if (LabeledAttensionBadge* badge = LabeledAttensionBadge::createFromFile()) {
            badge->setLabelText(std::to_string(newQuestCount));
            // On a button of 100 by 80 the badge sits at (70, 45). A world2 map moves it by (-6,
            // 82) to (64, 127) when raised, or by (-6, 37) to (64, 82) when not.
            badge->setPosition(engine::Vec2(size.width * 0.5f + 20, size.height - 35));
            badge->setTag(kTagNewQuestBadge);
            if (world2Type == 1) {
                badge->setVisible(visible);
                badge->setPosition(badge->getPosition() + engine::Vec2(-6, raised ? 82 : 37));
            }
            button->addChild(badge);
            hasBadge = true;
        }
    }
    if (world2Type == 1 && (scoreStatus || (badgeTotal > 0 && badgeWon > 0)))
        if (auto* crown = dynamic_cast<PartsBase*>(PartsBase::loadUI("ccbi/parts/main/worldmap/AreaBadge"))) {
            // With 5 badges and 2 won the label shows 3 under the partial crown. All won leaves
            // the label empty with the full crown, and so does 0 of 0, which happens when a score
            // exists but the groups have no badges.
            const bool all = badgeWon == badgeTotal;
            crown->setImg("_badgeImg",
                          all ? "images/ui/ico_bdg_crown_map01.png" : "images/ui/ico_bdg_crown_map03.png");
            crown->setText("_badgeLabel", all ? std::string() : std::to_string(badgeTotal - badgeWon));
            crown->setTag(kTagCrown);
            crown->setVisible(visible);
            // Moved 12 to the left if a new quest badge was really added, to make room for it. The
            // height is 49 above the button when raised and 2 above it otherwise.
            crown->setPosition(
                engine::Vec2(size.width * 0.5f - (hasBadge ? 12 : 0), size.height + 49 - (raised ? 0 : 47)));
            button->addChild(crown);
        }
    // Status 4 is also the one selectArea refuses, so the grey matches an area that does not react
    // there.
    if (areaStatus.playStatus == 4) button->setColor(kGrey);
}

namespace {
// Offsets count from the middle of the button's top edge: on a button of 120 by 90, (0, 10) gives
// (60, 100). Returns null and adds nothing if the layout cannot be loaded.
engine::Node* markerOn(engine::ControlButton* button, const char* layout, float dx, float dy) {
    engine::Node* marker = PartsBase::loadUI(layout);
    if (!marker) return nullptr;
    const engine::Size size = button->getContentSize();
    marker->setPosition(engine::Vec2(size.width * 0.5f + dx, size.height + dy));
    button->addChild(marker);
    return marker;
}
} // namespace

void QuestMapDetail::showNextIcon(engine::ControlButton* button, MArea area, bool raised) {
    if (!ConfigTutorialState::getInstance()->isForceTutorialFinished()) return;
    if (engine::Node* marker = markerOn(button, "ccbi/parts/anim/country/CountryNextIcon", 0, 10)) {
        nextIcon = marker;
        marker->setTag(kTagNextIcon);
        if (world2Type == 1) {
            marker->setScale(0.6f);
            const bool atLast = area.areaId == lastSelectedAreaId;
            // Together with the 10 from markerOn this gives 62 above the button where a figure or
            // story raises it, and 17 elsewhere.
            marker->setPositionY(marker->getPositionY() + (atLast || raised ? 52 : 7));
            // Hidden on the last selected area and, once there is such an area, on the newly
            // opened one as well.
            marker->setVisible(!(atLast || (lastSelectedAreaId != 0 && area.areaId == newOpenedAreaId)));
        }
    }
    // Set even if the marker could not be loaded, so the map can still move to the area.
    nextIconArea = area;
}

void QuestMapDetail::showEventIcon(engine::ControlButton* button, MArea area) {
    // Gives way to a next marker already placed on any area, not just on this one.
    if (!ConfigTutorialState::getInstance()->isForceTutorialFinished() || nextIcon) return;
    eventIcon = markerOn(button, "ccbi/parts/anim/country/CountryNextIcon2", 0, 10);
    nextIconArea = area;
}

void QuestMapDetail::showEmergencyIcon(engine::ControlButton* button, MArea area, int minutes) {
    if (!ConfigTutorialState::getInstance()->isForceTutorialFinished()) return;
    char layout[80];
    // The minutes choose the layout, so 30 loads CountryEmergencyIcon_30. A number without a
    // layout leaves no marker.
    std::snprintf(layout, sizeof layout, "ccbi/parts/anim/country/CountryEmergencyIcon_%d", minutes);
    if (engine::Node* marker = markerOn(button, layout, 50, -50)) emergencyIcon = marker;
    // Unlike the event marker, this one is shown beside a next marker, but it leaves the map
    // target to it.
    if (!nextIcon) nextIconArea = area;
}

// Looks for the first group of the area with a play time in minutes that is open now, and shows
// one emergency marker for it. Finished groups, status 2, are passed over for compType 1 only;
// other kinds keep the marker after being cleared.
void QuestMapDetail::eventAreaSetting(engine::ControlButton* button, MArea area, int shiftGroup) {
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    auto [begin, end] = MQuestGroupDao::selectAll();
    for (auto it = begin; it != end; ++it) {
        const MQuestGroup& g = it->second;
        if (g.areaId != area.areaId || g.playableTimeMinute == 0 || !windowHolds(g, now)) continue;
        if (g.joinConditionType == 2 &&
            !QuestOpenConditionCheckLogic::validTimeCondition(shiftGroup, g.questGroupId))
            continue;
        if (g.compType == 1 && TQuestGroupStatusDao::isById(accountId, g.questGroupId) &&
            TQuestGroupStatusDao::selectById(accountId, g.questGroupId).playStatus == 2)
            continue;
        showEmergencyIcon(button, area, g.playableTimeMinute);
        return;
    }
}

void QuestMapDetail::showClearRewardIcon(engine::ControlButton* button, GameObjectType rewardType) {
    const char* layout = rewardType == GameObjectType::Card ? "ccbi/parts/anim/country/ItemIcon2"
                         : rewardType == GameObjectType::Stone || rewardType == GameObjectType::PaidStone
                             ? "ccbi/parts/anim/country/ItemIcon1"
                             : nullptr;
    // Other reward types get no marker, and clearRewardIcon is left as it was.
    if (layout) clearRewardIcon = markerOn(button, layout, 0, 10);
}

void QuestMapDetail::setImageTargetArea(int btnNo, const std::string& image) {
    auto* button = dynamic_cast<engine::ControlButton*>(getObject((buttonName(btnNo)).c_str()));
    if (!button) return;
    btnImageChange(image, button, false, false);
    // The new background sprites could cover the name, so the label is lifted to order 1.
    if (auto* label = dynamic_cast<engine::Label*>(button->getChildByTag(kTagAreaName)))
        label->setLocalZOrder(1);
}

void QuestMapDetail::setImageTargetIcon(int btnNo) {
    engine::Node* button = getObject((buttonName(btnNo)).c_str());
    if (!button) return;
    if (engine::Sprite* target = engine::Sprite::create("images/ui/ico_00025.png")) {
        // Centred on the lower edge, with order -1 so that it is drawn behind the button.
        target->setPosition(engine::Vec2(button->getContentSize().width * 0.5f, 0));
        button->addChild(target, -1);
    }
}

void QuestMapDetail::setAreaVisible(int btnNo, bool visible) {
    engine::Node* button = getObject((buttonName(btnNo)).c_str());
    if (!button) return;
    button->setAnchorPoint(engine::Vec2(0.5f, 0));
    button->setVisible(visible);
}

void QuestMapDetail::showArrow(engine::ControlButton* button, int angle) {
    if (!button) return;
    engine::Node* arrow = PartsBase::loadUI("ccbi/parts/tutorial/TutorialGuideArrow");
    if (!arrow) return;
    arrow->setTag(kTagArrow);
    button->addChild(arrow);
    arrow->setRotation(static_cast<float>(angle));
    // The place the layout gives the arrow is kept as a base, and the button's size is added to
    // it. On a button of 120 by 80 with a base of (0, 0), angle 90 gives (100, 40) and angle 0
    // gives (60, 60). Angles other than 0, 90 and 270 use the middle of the lower edge.
    const engine::Vec2 at = arrow->getPosition();
    const engine::Size size = button->getContentSize();
    if (angle == 90)
        arrow->setPosition(engine::Vec2(at.x + size.width - 20, at.y + size.height * 0.5f));
    else if (angle == 270)
        arrow->setPosition(engine::Vec2(at.x + 20, at.y + size.height * 0.5f));
    else if (angle == 0)
        arrow->setPosition(engine::Vec2(at.x + size.width * 0.5f, at.y + size.height - 20));
    else
        arrow->setPosition(engine::Vec2(at.x + size.width * 0.5f, at.y));
}

void QuestMapDetail::removeArrow(engine::ControlButton* button) {
    if (!button) return;
    if (engine::Node* arrow = button->getChildByTag(kTagArrow)) arrow->removeFromParent();
}

void QuestMapDetail::btnEvent(engine::Ref* sender, unsigned int event) {
    // A release outside the button counts as a tap too; other control events are dropped.
    if (event != kTouchUpInside && event != kTouchUpOutside) return;
    // Handled before the touch lock, so a tap moves the tutorial on even while the map is locked.
    // Index 6 leaves for the tutorial scene at once; other steps prepare the next scene's data and
    // go on to the normal selection.
    if (!ConfigTutorialState::getInstance()->isForceTutorialFinished()) {
        ConfigTutorialInfo* tutorial = ConfigTutorialInfo::getInstance();
        if (tutorial->getTutorialIndex() == 6) {
            ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_TUTORIAL_BASE, nullptr));
            return;
        }
        tutorial->setNextTutorialSceneData();
    }
    if (isTouchLocked) return;
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    const int tag = button ? button->getTag() : 0;
    // Tags start at 1, so tag 3 reads btnAreaIds[2]. A sender that is no button, or a tag outside
    // the list, gives area 0.
    const std::int64_t areaId = tag >= 1 && tag <= static_cast<int>(btnAreaIds.size())
                                    ? btnAreaIds[static_cast<std::size_t>(tag - 1)]
                                    : 0;
    if (world2Type == 1)
        selectAreaWorld2(areaId, button);
    else
        selectArea(areaId, button);
}

void QuestMapDetail::changeToQuestList() {
    ApplicationManager::getInstance()->changeScene(SCENE_QUEST_LIST,
                                                   QuestListLayerParameter(SCENE_QUEST_MAP_DETAIL, 0, false));
}

// Acts on a tapped area according to its type: 0 opens the quest list, 1 starts or finishes its
// quest, 2 asks for the road bonus and 3 plays the hidden area effect first.
void QuestMapDetail::selectArea(std::int64_t areaId, engine::ControlButton* button) {
    ConfigQuest* quest = ConfigQuest::getInstance();
    const std::vector<TAreaStatus> statuses = TAreaStatusCustomDao::selectByAreaGroupId(quest->areaGroupId);
    auto row = std::find_if(statuses.begin(), statuses.end(), [&](const TAreaStatus& s) {
        return s.areaId == areaId && s.accountId == accountId;
    });
    // An area without a status row for this account is locked, and status 4 is closed; both ignore
    // the tap.
    if (row == statuses.end() || row->playStatus == 4) return;
    const MArea& area = MAreaDao::selectById(areaId);
    switch (area.areaType) {
    case 0:
        playSE("11001");
        // Disabled so that a second tap cannot start the change again while the scene is still
        // switching.
        if (button) button->setEnabled(false);
        quest->selectAreaId = areaId;
        addAreaIdList(area);
        changeToQuestList();
        break;
    case 1: {
        playSE("11001");
        if (button) button->setEnabled(false);
        quest->selectAreaId = areaId;
        addAreaIdList(area);
        const std::vector<MQuestGroup> groups = MQuestGroupCustomDao::selectByAreaId(areaId);
        const MQuestGroup group = groups.empty() ? MQuestGroup{} : groups.front();
        // Ends up as the last quest of the group, in table order, for which the player has a
        // status row. It stays 0 if there is none.
        std::int64_t questId = 0;
        auto [qBegin, qEnd] = MQuestDao::selectAll();
        for (auto it = qBegin; it != qEnd; ++it)
            if (it->second.questGroupId == group.questGroupId &&
                TQuestStatusDao::isById(accountId, it->second.questId))
                questId = it->second.questId;
        quest->questId = questId;
        quest->questGroupId = group.questGroupId;
        // Status 3 still has to be reported as finished, so the request goes out before any card
        // or stamina check. Its reply arrives in eventConnectionEnd and opens the map again.
        if (TQuestStatusDao::selectById(accountId, questId).playStatus == 3) {
            quest->setDelegate(this);
            quest->sendApi(ConfigQuest::PLAY_FINISH);
            return;
        }
        const TAccount& account = TAccountDao::selectById(accountId);
        // Being exactly at the limit is allowed: 100 cards with a limit of 100 go on, 101 stop
        // here.
        if (static_cast<int>(TUserCardCustomDao::selectOutOfWarehouse().size()) > account.cardLimit) {
            if (callbackCardLimitOver) {
                callbackCardLimitOver(this);
                // The player stays on the map, so the button disabled above has to work again.
                if (button) button->setEnabled(true);
            }
            return;
        }
        const int cost = TermQuestEffectLogic::getQuestPlayCost(group.playCost, questGroupTypeOf(group));
        // Tested before the current stamina, because a cost above the limit cannot be met by
        // recovering. With limit 25, stamina 10 and cost 30 this callback runs, not the one that
        // offers recovery.
        if (account.staminaLimit < cost) {
            if (callbackStaminaOver) {
                callbackStaminaOver(this);
                if (button) button->setEnabled(true);
            }
            return;
        }
        if (account.stamina < cost) {
            if (callbackStamina) {
                callbackStamina(this);
                if (button) button->setEnabled(true);
            }
            return;
        }
        quest->returnSceneId = SCENE_QUEST_MAP_DETAIL;
        PelmoraSoundManager::getInstance()->playLimitedBGM("00002", std::to_string(area.areaGroupId), true);
        QuestSupporterListParameter parameter;
        parameter.previousSceneId = SCENE_QUEST_MAP_DETAIL;
        ApplicationManager::getInstance()->changeScene(SCENE_SELECT_SUPPORTER, parameter);
        break;
    }
    case 2: {
        // One request at a time: the flag stays set until the reward box closes, so a tap in
        // between cannot ask for the bonus twice.
        if (isRoadBonusRequesting) return;
        isRoadBonusRequesting = true;
        playSE("11001");
        if (button) button->setEnabled(false);
        quest->selectAreaId = areaId;
        addAreaIdList(area);
        const std::vector<MQuestGroup> groups = MQuestGroupCustomDao::selectByAreaId(areaId);
        const std::int64_t groupId = groups.empty() ? 0 : groups.front().questGroupId;
        roadBonusConfig = ConfigQuestRoadBonus::getInstance();
        // Set before sending so that the reply finds this map. The destructor takes it back if the
        // map goes first.
        roadBonusConfig->setDelegate(this);
        roadBonusConfig->questGroupId = groupId;
        roadBonusConfig->sendTo(kApiBonusGet, true, false);
        break;
    }
    case 3:
        playSE("11001");
        selectHiddenArea(areaId, button);
        break;
    default:
        break;
    }
}

// Shows the effect that belongs to the button's number, then opens the quest list after a second.
// Without a button there is no effect, but the wait and the change still happen.
void QuestMapDetail::selectHiddenArea(std::int64_t areaId, engine::ControlButton* button) {
    if (button) {
        const int n = button->getTag();
        if (engine::Node* node = getObject(("efe_node_area_" + std::to_string(n)).c_str())) {
            node->setVisible(true);
            if (auto* effect = dynamic_cast<PartsBase*>(getObject(("efe_area_" + std::to_string(n)).c_str())))
                effect->runAnimationsForSequenceNamed("Default Timeline", 0);
        }
        button->setEnabled(false);
    }
    runAction(
        engine::Sequence::create(engine::DelayTime::create(1.0f), engine::CallFunc::create([this, areaId] {
                                     // Written when the wait is over, just before the list that
                                     // needs it opens.
                                     ConfigQuest::getInstance()->selectAreaId = areaId;
                                     addAreaIdList(MAreaDao::selectById(areaId));
                                     changeToQuestList();
                                 })));
}

void QuestMapDetail::selectAreaWorld2(std::int64_t areaId, engine::ControlButton* button) {
    // Blocks further taps while the figure is jumping in, since the list opens only at the end of
    // that animation.
    if (isWorld2AreaSelected) return;
    const MArea& area = MAreaDao::selectById(areaId);
    // A hidden area has its own effect and delay, so it neither jumps nor sets the flag.
    if (area.areaType == 3) {
        playSE("11001");
        selectHiddenArea(areaId, button);
        return;
    }
    if (area.areaType != 0) return;
    if (button) button->setEnabled(false);
    playSE("11001");
    if (areaId != focusedAreaId) showAreaFocusOut();
    ConfigQuest::getInstance()->selectAreaId = areaId;
    addAreaIdList(area);
    // Without a button there is no jump whose end could open the list, so it is opened directly.
    if (!button) {
        changeToQuestList();
        return;
    }
    isWorld2AreaSelected = true;
    showChibiJumpIn(button); // its end opens the quest list
}

void QuestMapDetail::addAreaIdList(const MArea& area) {
    // Replaces the entry of the same group. With area 3 of group 1 stored, choosing area 5 of
    // group 1 leaves just area 5, and entries of other groups stay.
    auto it = std::find_if(areaIdList.begin(), areaIdList.end(),
                           [&](const MArea& a) { return a.areaGroupId == area.areaGroupId; });
    if (it != areaIdList.end()) areaIdList.erase(it);
    areaIdList.push_back(area);
}

std::int64_t QuestMapDetail::getLastSelectedAreaId(std::int64_t areaGroupId) {
    std::int64_t result = 0;
    const bool tutorialDone = ConfigTutorialState::getInstance()->isForceTutorialFinished();
    for (const MArea& a : areaIdList)
        if (a.areaGroupId == areaGroupId) result = tutorialDone ? a.areaId : 1;
    return result;
}

// Tries the remembered area, then the given one, then the first of the map. preferGiven skips the
// remembered one: with 4 remembered and 7 given, the result is 4 normally and 7 with it set.
std::int64_t QuestMapDetail::getAreaId(std::int64_t areaGroupId, const MArea& area, bool preferGiven) const {
    std::int64_t id = getLastSelectedAreaId(areaGroupId);
    if (id == 0 || preferGiven) id = area.areaId;
    if (id == 0) id = areaList.empty() ? 0 : areaList.front().areaId;
    return id;
}

std::int64_t QuestMapDetail::convertAreaIdToAreaBtnId(std::int64_t areaId) const {
    auto it = std::find(btnAreaIds.begin(), btnAreaIds.end(), areaId);
    // The result starts at 1 because 0 means not found. With areas 5, 8 and 9, area 8 gives 2.
    return it == btnAreaIds.end() ? 0 : (it - btnAreaIds.begin()) + 1;
}

std::vector<std::int64_t> QuestMapDetail::getUnSelectedAreaBtnIds() const {
    std::vector<std::int64_t> out;
    // Uses the same numbering: with areas 5, 8 and 9 and the focus on 8, the result is 1 and 3.
    for (std::size_t i = 0; i < btnAreaIds.size(); ++i)
        if (btnAreaIds[i] != focusedAreaId) out.push_back(static_cast<std::int64_t>(i) + 1);
    return out;
}

// Looks at type and playable window only, not at the player's progress or the shift's time
// condition. Type 23 counts here, though checkAllClear leaves it out.
bool QuestMapDetail::hasAvailableShowNextQuest(std::int64_t areaId) {
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    for (const MQuestGroup& g : MQuestGroupCustomDao::selectByAreaId(areaId)) {
        const int t = g.questGroupType;
        if ((t == 0 || t == 14 || t == 17 || t == 21 || t == 23) && windowHolds(g, now)) return true;
    }
    return false;
}

// Picks the first area of the map as last selected once all main quest groups open right now are
// cleared. One group without a status row, or with a status other than 2, ends the search and
// leaves 0. Groups outside their window or time condition do not stand in the way.
void QuestMapDetail::checkAllClear(int shiftGroup) {
    if (!ConfigTutorialState::getInstance()->isForceTutorialFinished() || lastSelectedAreaId != 0) return;
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    for (const MArea& area : areaList) {
        if (area.areaType == 4) continue;
        for (const MQuestGroup& g : MQuestGroupCustomDao::selectByAreaId(area.areaId)) {
            const int t = g.questGroupType;
            if (t != 0 && t != 14 && t != 17 && t != 21) continue;
            if (!windowHolds(g, now)) continue;
            if (g.joinConditionType == 2 &&
                !QuestOpenConditionCheckLogic::validTimeCondition(shiftGroup, g.questGroupId))
                continue;
            if (!TQuestGroupStatusDao::isById(accountId, g.questGroupId) ||
                TQuestGroupStatusDao::selectById(accountId, g.questGroupId).playStatus != 2)
                return;
        }
    }
    if (!areaList.empty()) lastSelectedAreaId = areaList.front().areaId;
}

// Lists the stories already read, status 2, in the unlocked areas of type 0. buttonSetting handles
// the unread ones, status 0 and 1, so a story is in one group or the other.
std::vector<MQuestGroupAreaStoryAppearance> QuestMapDetail::areaStoryCandidates() const {
    std::vector<MQuestGroupAreaStoryAppearance> out;
    for (const MArea& area : areaList) {
        if (area.areaType != 0) continue;
        const TAreaStatus& status = TAreaStatusDao::selectById(accountId, area.areaId);
        // The lookup is made without an existence check, so a different area id means there is no
        // status row and the area is locked.
        if (status.areaId != area.areaId) continue;
        auto [begin, end] = TQuestGroupStatusDao::selectAll();
        for (auto it = begin; it != end; ++it) {
            const TQuestGroupStatus& g = it->second;
            if (g.accountId != accountId || g.playStatus != 2) continue;
            const MQuestGroup& group = MQuestGroupDao::selectById(g.questGroupId);
            if (group.areaId != status.areaId || (group.questGroupType != 12 && group.questGroupType != 20))
                continue;
            const MQuestGroupAreaStoryAppearance& story =
                MQuestGroupAreaStoryAppearanceDao::selectById(g.questGroupId);
            if (story.questGroupId == g.questGroupId && MCardDao::isById(story.mainCardId))
                out.push_back(story);
        }
    }
    return out;
}

void QuestMapDetail::areaStoryCardSetting() {
    std::vector<MQuestGroupAreaStoryAppearance> candidates = areaStoryCandidates();
    engine::Random& random = engine::random::shared();
    // An in-place shuffle that makes every order equally likely. As the first story for a spot
    // wins below, this is what picks at random among several stories sharing one spot.
    for (std::size_t i = 1; i < candidates.size(); ++i)
        std::swap(candidates[i], candidates[std::uniform_int_distribution<std::size_t>(0, i)(random)]);
    std::set<std::int64_t> used;
    for (const MQuestGroupAreaStoryAppearance& story : candidates) {
        // With two stories for area 40 and one for area 41, the second one met for 40 is skipped,
        // so each figure is set up once.
        if (used.count(story.clearShowAreaId)) continue;
        auto spot = outdoorPrinceMap.find(story.clearShowAreaId);
        AreaStorySDPrince* figure = spot == outdoorPrinceMap.end() ? nullptr : spot->second;
        if (!figure) continue;
        figure->setSpotVisible(true);
        figure->setClearVisible(false);
        const std::int64_t cardId = story.mainCardId;
        const int seqNo = story.seqNo;
        // The card and sequence number are copied, since the list of candidates is gone by the
        // time of a tap.
        figure->setCallbackOnClickedSerifButton([this, cardId, seqNo](AreaStorySDPrince*) {
            PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
            if (callbackOutdoorChibi) callbackOutdoorChibi(cardId, seqNo);
        });
        figure->setDispData(static_cast<long>(cardId), 1.3f, engine::Color3B(1, 1, 1));
        figure->setVisible(true);
        used.insert(story.clearShowAreaId);
    }
}

void QuestMapDetail::areaStoryBadgeSetting() {
    if (areaStoryCount > 0 && callbackStoryBadge) callbackStoryBadge(areaStoryCount);
}

void QuestMapDetail::eventConnectionEnd(std::string apiPath, engine::Ref*) {
    using Q = QuestMapDetail;
    // Built at the first reply, not at program start, so the path strings from other modules exist
    // by then.
    static const replytable::Row<Q> kRows[] = {
        {kApiBonusGet, &Q::showRoadBonusAnime},
        {ConfigQuest::pathOf(ConfigQuest::PLAY_FINISH), &Q::reopenReply},
        {reqpath::ConfigAreaAnimation::registerAreaEffectStatus, &Q::reopenReply},
    };
    replytable::dispatch(*this, kRows, apiPath);
}

// A finished quest or a new area effect: the map opens again with it.
void QuestMapDetail::reopenReply() {
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_QUEST_MAP_DETAIL, nullptr));
}

void QuestMapDetail::showRoadBonusAnime() {
    const ConfigQuestRoadBonus* bonus = ConfigQuestRoadBonus::getInstance();
    const engine::ValueMap reward{{"o", engine::Value(bonus->rewardObjectType)},
                                  {"i", engine::Value(static_cast<long long>(bonus->rewardObjectId))},
                                  {"c", engine::Value(static_cast<long long>(bonus->rewardCount))}};
    // Runs when the box closes, and directly below if no box could be made. It resets the request
    // state before the map is opened again.
    auto reopen = [this](QuestRoadBonus*) {
        isRoadBonusRequesting = false;
        roadBonus = nullptr;
        ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_QUEST_MAP_DETAIL, nullptr));
    };
    roadBonus = questrewardbox::show(this, reward, "TresureGetLayer", reopen);
    // Without the box nothing would clear the request flag: every later tap on a road bonus
    // would be refused for good, with the reward already granted. The map goes on as if the
    // box had been closed.
    if (!roadBonus) reopen(nullptr);
}

void QuestMapDetail::eventConnectionError(std::string, engine::Ref*) {
    // Whichever request failed, the player goes to the top page, so no half-updated map is left
    // open.
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_TOP_PAGE, nullptr));
}

void QuestMapDetail::runAfterOneSecond(std::function<void()> change) {
    // The wait is an action of this map, so if the map is freed within that second the change is
    // dropped with it.
    runAction(engine::Sequence::create(engine::DelayTime::create(1.0f),
                                       engine::CallFunc::create(std::move(change))));
}

namespace {
// A deferred change keeps its parameter until it runs: one dropped with the part (another
// change came first) frees it instead of leaking it.
using HeldParameter = std::shared_ptr<std::unique_ptr<SceneParameter>>;
HeldParameter hold(const SceneBuildInfo& info) {
    // Takes over the parameter, so the caller must not free it. The shared pointer around the
    // unique one is needed because std::function requires a copyable callable, and a unique_ptr
    // alone cannot be copied.
    return std::make_shared<std::unique_ptr<SceneParameter>>(info.parameter);
}
} // namespace

void QuestMapDetail::waitrunWithScene(const SceneBuildInfo& info) {
    // The scene type is copied because info may be gone after a second. release hands the
    // parameter to the new SceneBuildInfo, so it is not freed twice; the other changes with a
    // parameter work the same way.
    runAfterOneSecond([type = info.sceneType, held = hold(info)] {
        ApplicationManager::getInstance()->runWithSceneExec(SceneBuildInfo(type, held->release()));
    });
}
void QuestMapDetail::waitchangeScene(const SceneBuildInfo& info) {
    runAfterOneSecond([type = info.sceneType, held = hold(info)] {
        ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(type, held->release()));
    });
}
void QuestMapDetail::waitPushScene(const SceneBuildInfo& info) {
    runAfterOneSecond([type = info.sceneType, held = hold(info)] {
        ApplicationManager::getInstance()->pushSceneExec(SceneBuildInfo(type, held->release()));
    });
}
void QuestMapDetail::waitPopScene() {
    // Going back takes no parameter, so there is nothing to hold.
    runAfterOneSecond([] { ApplicationManager::getInstance()->popSceneExec(); });
}
void QuestMapDetail::waitChangePreviousScene() {
    runAfterOneSecond([] { ApplicationManager::getInstance()->changePreviousScene(); });
}
