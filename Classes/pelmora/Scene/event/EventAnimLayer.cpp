#include "Classes/pelmora/Scene/event/EventAnimLayer.h"

#include <cstdio>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Scene/quest/QuestResultSequenceManager.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/battle/AnimNumber.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/event/EventRewardParts.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/2d/Label.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/ui/TableViewCell.h"

namespace {

using R = PartsBaseReader;

constexpr const char* kFont = "fonts/ModeMinAStd-B.ttf";
// The single-precision value nearest 14/30 s: the count starts on the popup's 14th frame.
constexpr float kCountDelay = 0.46666667f;

void sound(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

std::string lang(const char* id) {
    return CCINIParserManager::getInstance()->getCNLang(id);
}

std::string comma(std::int64_t v) {
    return PartsBaseReader::longToStringWithComma(static_cast<long>(v), false);
}

const engine::ValueMap& battleResult() {
    return ConfigEvent::getInstance()->getEventQuestBattleResDto();
}

engine::ValueMap entryAt(const engine::ValueVector& list, std::size_t i) {
    return i < list.size() && list[i].getType() == engine::Value::Type::MAP ? list[i].asValueMap()
                                                                            : engine::ValueMap();
}

bool idle(engine::Node* node) {
    auto* part = dynamic_cast<PartsBase*>(node);
    if (!part) return false;
    engine::LayoutAnimationManager* manager = part->getAnimationManager();
    return !manager || !manager->getRunningSequenceName();
}

} // namespace

EventAnimLayer::EventAnimLayer() = default;
EventAnimLayer::~EventAnimLayer() = default;

std::string EventAnimLayer::rateText(bool buffValid, int buff, bool facilityValid, int facility) {
    if (!buffValid && !facilityValid) return "--";
    const long long r = (static_cast<long long>(buff) * facility + 99) / 100;
    char text[64];
    std::snprintf(text, sizeof text, "\xC3\x97 %.2f", static_cast<double>(r) / 100.0);
    return text;
}

bool EventAnimLayer::isStoryRewardGameObjectType(const engine::ValueMap& entry) {
    const engine::ValueVector& objects = R::getDataVec(entry, "pointRewardResultDtoList");
    if (objects.empty() || objects[0].getType() != engine::Value::Type::MAP) return false;
    return R::getDataInt(objects[0].asValueMap(), "objectType") == 14;
}

int EventAnimLayer::nextPointRewardEntry(const engine::ValueVector& list, int& index, bool& last) {
    const int size = static_cast<int>(list.size());
    while (index >= 0 && index < size) {
        const int taken = index++;
        if (isStoryRewardGameObjectType(entryAt(list, taken))) continue;
        while (index < size && isStoryRewardGameObjectType(entryAt(list, index)))
            ++index;
        last = index >= size;
        return taken;
    }
    return -1;
}

bool EventAnimLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    return name && PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

void EventAnimLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    if (m_rootNode) return;
    if (R::getDataInt(battleResult(), "isEventOpen") == 0) {
        viewSingleButtonPopup(lang("00392"), lang("00391"), lang("10001"), engine::CallFunc::create([this] {
                                  hidePopup(false);
                                  goToNextScene();
                              }),
                              kClosedPopupName, PartsBaseObj::_color3BMain);
        return;
    }
    auto* popup = dynamic_cast<PartsBase*>(PartsBase::loadUI(kDetailLayout));
    if (!popup) {
        // Nothing to show the points on: the result sequence goes on rather than stop here.
        engine::log(engine::LogLevel::Error, "EventAnimLayer: %s does not load; the result sequence goes on",
                    kDetailLayout);
        goToNextScene();
        return;
    }
    ConfigQuest* quest = ConfigQuest::getInstance();
    const std::vector<int> stages = quest->getPointBaseList();
    if (stages.size() <= 1) {
        popup->setNodeVisible("node_base_point_area", false);
    } else {
        popup->setNodeVisible("node_base_point_area", true);
        popup->setNodeVisible("_basePointNode", false);
        const float h = popup->getNodeContentSizeHeight("node_base_point_area") - 15;
        popup->setNodeContentHeight("img_window", popup->getNodeContentSizeHeight("img_window") + h);
        popup->setNodePositionY("node_upper_base", popup->getNodePositionY("node_upper_base") + h * 0.5f);
        popup->setNodePositionY("node_lower_base", popup->getNodePositionY("node_lower_base") - h * 0.5f);
        createPointPopupListView(popup, stages);
    }
    popup->setText("txt_num", "0");
    popup->setText("txt_numBase", comma(quest->getPointBase()));
    popup->setNodeVisible("_bonusTimeNode", false);
    const bool buffValid = quest->isValidPointBuffRate();
    const bool facilityValid = quest->isValidPointFacilityRate();
    popup->setText("txt_numUpEffect", rateText(buffValid, quest->getPointBuffRate(), facilityValid,
                                               quest->getPointFacilityRate()));
    if (!buffValid && !facilityValid) {
        if (engine::Node* rate = popup->getObject("txt_numUpEffect")) {
            rate->stopAllActions();
            rate->setVisible(true);
            rate->setOpacity(255);
            rate->setScale(1);
        }
    }
    if (quest->isValidPointTimeBonusRate()) {
        popup->setNodeVisible("_bonusTimeNode", true);
        char text[64];
        std::snprintf(text, sizeof text, "\xC3\x97 %.2f", quest->getPointTimeBonusRate() / 100.0);
        popup->setText("txt_numTimeBonus", text);
    }
    popup->setText("txt_notice",
                   PelmoraFormat::format(
                       lang("00390"),
                       PelmoraAppConfig::getAsInt(APP_CONFIG_SUPPORT_EVENT_POINT_SKILL_PERCENT_LIMIT, 0)));
    if (engine::Node* count = popup->getObject("txt_num")) {
        count->setVisible(false);
        count->runAction(engine::Sequence::create(
            engine::DelayTime::create(kCountDelay), engine::Show::create(),
            AnimNumber::create(1.5f, 0, quest->getPoint(), [](std::int64_t v) { return comma(v); }),
            nullptr));
    }
    popup->setCallbackOnClickBtn(
        [this](PartsBase* shown, engine::Ref*, unsigned int) { onDetailButton(shown); });
    popup->setName(kDetailName);
    addChild(popup);
    sound("13015");
}

void EventAnimLayer::onDetailButton(PartsBase* popup) {
    // The popup takes presses while it closes: the reward chain starts once.
    if (_detailPressed || !popup) return;
    _detailPressed = true;
    engine::RefPtr<PartsBase> held(popup);
    popup->setAnimCallback([held](const char* name) {
        if (name && std::string(name) == "end") held->removeFromParent();
    });
    sound("11001");
    popup->hide(0);
    if (!R::getDataVec(battleResult(), "pointRewardList").empty())
        dispRewardPopup();
    else if (!R::getDataVec(battleResult(), "guildPointRewardList").empty())
        dispGuildRewardPopup();
    else
        goToNextScene();
}

void EventAnimLayer::createPointPopupListView(PartsBase* popup, const std::vector<int>& values) {
    engine::Node* area = popup ? popup->getObject("node_base_point_scroll_area") : nullptr;
    if (!area) return;
    listDataSource = std::make_unique<PelmoraTableViewDataSource>();
    listDataSource->cellCountCallback = [values](engine::TableView*) {
        return static_cast<ssize_t>(values.size());
    };
    listDataSource->cellSizeCallback = [](engine::TableView*, ssize_t) { return engine::Size(200, 22); };
    listDataSource->cellAtIndexCallback = [values](engine::TableView* table, ssize_t i) {
        engine::TableViewCell* cell = table->dequeueCell();
        if (!cell) {
            cell = engine::TableViewCell::create();
            struct Column {
                int tag;
                engine::Vec2 anchor, at;
                engine::Color3B colour;
            };
            for (const Column& c :
                 {Column{100, {0, 0}, {15, 4}, {180, 129, 66}}, Column{101, {1, 0}, {160, 4}, {64, 38, 0}},
                  Column{102, {0, 0}, {170, 4}, {180, 129, 66}}}) {
                engine::Label* label = engine::Label::createWithTTF("", kFont, 10);
                if (!label) continue;
                label->setAnchorPoint(c.anchor);
                label->setPosition(c.at);
                label->setColor(c.colour);
                label->setTag(c.tag);
                cell->addChild(label);
            }
        }
        const std::size_t index = static_cast<std::size_t>(i);
        auto set = [cell](int tag, const std::string& text) {
            if (auto* label = dynamic_cast<engine::Label*>(cell->getChildByTag(tag))) label->setString(text);
        };
        set(100, PelmoraFormat::format(lang("00395"), static_cast<int>(index + 1)));
        set(101, index < values.size() ? comma(values[index]) : "");
        set(102, "pt");
        return cell;
    };
    listDelegate = std::make_unique<PelmoraTableViewDelegate>();
    PelmoraTableView* table = PelmoraTableView::create(listDataSource.get(), area->getContentSize());
    if (!table) return;
    table->setDelegate(listDelegate.get());
    table->setDirection(engine::ScrollView::Direction::VERTICAL);
    table->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    area->addChild(table);
    table->reloadData();
    if (table->getContentOffset().y < 0) {
        if (SpriteBuilderScrollBar* bar = SpriteBuilderScrollBar::createFromFile()) {
            area->addChild(bar);
            bar->init(table, 16);
            bar->setPosition(table->getPositionX() + table->getViewSize().width - 8,
                             table->getPositionY() + 8);
            engine::RefPtr<SpriteBuilderScrollBar> held(bar);
            listDelegate->callbackOnDidScroll = [held](engine::ScrollView* view) {
                held->scrollViewDidScroll(view);
            };
        }
    } else {
        table->setTouchEnabled(false);
    }
}

void EventAnimLayer::showReward(const engine::ValueMap& entry, const engine::ValueMap& next, bool last,
                                const char* subTitle, bool guild) {
    const bool full = last && R::getDataInt(next, "isExistNextPointReward") != 0;
    EventRewardPopup* popup = EventRewardPopup::createFromFile(full);
    if (!popup) {
        engine::log(engine::LogLevel::Error,
                    "EventAnimLayer: a reward popup does not load; the result sequence goes on");
        goToNextScene();
        return;
    }
    popup->setDispData(entry);
    if (full) popup->setDispDataNextReward(next);
    popup->setName(kRewardName);
    popup->setSubTitle(lang(subTitle));
    popup->setCallbackOnCenter([this, guild](ScoreModePopup*) {
        if (guild)
            dispGuildRewardPopup();
        else
            dispRewardPopup();
    });
    addChild(popup);
    sound("13013");
}

void EventAnimLayer::dispRewardPopup() {
    const engine::ValueVector& list = R::getDataVec(battleResult(), "pointRewardList");
    bool last = false;
    const int taken = nextPointRewardEntry(list, rewardIndex, last);
    if (taken < 0) {
        rewardIndex = 0;
        dispGuildRewardPopup();
        return;
    }
    showReward(entryAt(list, static_cast<std::size_t>(taken)),
               R::getDataMap(battleResult(), "nextPointRewardDto"), last, "00393", false);
}

void EventAnimLayer::dispGuildRewardPopup() {
    const engine::ValueVector& list = R::getDataVec(battleResult(), "guildPointRewardList");
    if (list.empty() || rewardIndex < 0 || static_cast<std::size_t>(rewardIndex) >= list.size()) {
        goToNextScene();
        return;
    }
    const std::size_t taken = static_cast<std::size_t>(rewardIndex++);
    const bool last = static_cast<std::size_t>(rewardIndex) >= list.size();
    showReward(entryAt(list, taken), R::getDataMap(battleResult(), "nextGuildPointRewardDto"), last, "00394",
               true);
}

void EventAnimLayer::goToNextScene() {
    if (getIsMovePage()) return;
    setIsMovePage(true);
    QuestResultSequenceManager::getInstance()->resumeSequence(this);
}

void EventAnimLayer::keyBackClicked(engine::Event*) {
    if (PelmoraPopupBase* popup = getCurrentPopup(); popup && popup->isOpen()) {
        const bool closed = popup->getName() == kClosedPopupName;
        hidePopup(true);
        if (closed) goToNextScene();
        return;
    }
    if (engine::Node* detail = getChildByName(kDetailName); detail && idle(detail)) {
        static_cast<PartsBase*>(detail)->invokeButtonEvent("btn_center");
        return;
    }
    if (engine::Node* reward = getChildByName(kRewardName); reward && idle(reward))
        static_cast<PartsBase*>(reward)->invokeButtonEvent("btn_center");
}
