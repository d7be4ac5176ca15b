/*
 * Shared steps for result pages that show a gain in a detail popup and then let the quest result
 * sequence go on. A page loads its popup, may stretch it to hold a scrolling list with one row per
 * stage, counts the gained number up, and has the first button press close the popup.
 * goToNextScene resumes the sequence, once per layer thanks to the move-page flag. The list's data
 * source and delegate belong to the layer, because the table is given plain pointers to them.
 */
#include "Classes/pelmora/Scene/event/EventGainLayerBase.h"

#include "Classes/pelmora/Scene/quest/QuestResultSequenceManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/battle/AnimNumber.h"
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

constexpr const char* kFont = "fonts/ModeMinAStd-B.ttf";
// The single-precision value nearest 14/30 s: the count starts on the popup's 14th frame.
constexpr float kCountDelay = 0.46666667f;

} // namespace

EventGainLayerBase::EventGainLayerBase() = default;
EventGainLayerBase::~EventGainLayerBase() = default;

std::string EventGainLayerBase::comma(std::int64_t v) {
    return PartsBaseReader::longToStringWithComma(v, false);
}

// A null name is refused here and never reaches the base class.
bool EventGainLayerBase::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    return name && PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

void EventGainLayerBase::goToNextScene() {
    if (getIsMovePage()) return;
    // Set before the sequence resumes, so a second call, even one made from inside resumeSequence,
    // returns at the check above.
    setIsMovePage(true);
    QuestResultSequenceManager::getInstance()->resumeSequence(this);
}

// On null the sequence has already been told to go on, so the caller has nothing left to do but
// return.
PartsBase* EventGainLayerBase::loadDetailPopup(const char* layout) {
    auto* popup = dynamic_cast<PartsBase*>(PartsBase::loadUI(layout));
    if (!popup) {
        // Nothing to show the gain on: the result sequence goes on rather than stop here.
        engine::log(engine::LogLevel::Error, "%s: %s does not load; the result sequence goes on",
                    getTypeName(), layout);
        goToNextScene();
    }
    return popup;
}

// The result tells whether the popup was stretched for a list. It is true even if the scroll area
// node is absent and no table could be made.
bool EventGainLayerBase::layoutStages(PartsBase* popup, const std::vector<int>& values,
                                      const std::string& stageText, const std::string& unitText,
                                      bool emptyIsAList) {
    if (!layoutStageArea(popup, values, emptyIsAList)) return false;
    createStageListView(popup, values, stageText, unitText);
    return true;
}

bool EventGainLayerBase::layoutStageArea(PartsBase* popup, const std::vector<int>& values,
                                         bool emptyIsAList) {
    // One value needs no list, as there is nothing to break down. No values give a list, with zero
    // rows, when emptyIsAList is set: {120} returns false, {120, 80} returns true, and {} follows
    // the flag.
    if (values.size() == 1 || (values.empty() && !emptyIsAList)) {
        popup->setNodeVisible("node_base_point_area", false);
        return false;
    }
    popup->setNodeVisible("node_base_point_area", true);
    popup->setNodeVisible("_basePointNode", false);
    // The window grows by h and the upper and lower parts move apart by half of it each. An area
    // 95 high gives h = 80: the window gains 80, the upper part goes up 40 and the lower one down
    // 40. These are relative changes, so a popup must be laid out once.
    const float h = popup->getNodeContentSizeHeight("node_base_point_area") - 15;
    popup->setNodeContentHeight("img_window", popup->getNodeContentSizeHeight("img_window") + h);
    popup->setNodePositionY("node_upper_base", popup->getNodePositionY("node_upper_base") + h * 0.5f);
    popup->setNodePositionY("node_lower_base", popup->getNodePositionY("node_lower_base") - h * 0.5f);
    return true;
}

void EventGainLayerBase::createStageListView(PartsBase* popup, const std::vector<int>& values,
                                             const std::string& stageText, const std::string& unitText) {
    engine::Node* area = popup ? popup->getObject("node_base_point_scroll_area") : nullptr;
    if (!area) return;
    listDataSource = std::make_unique<PelmoraTableViewDataSource>();
    // The callbacks hold their own copies of the values and texts, since the table asks for rows
    // long after the caller's vector may be gone.
    listDataSource->cellCountCallback = [values](engine::TableView*) {
        return static_cast<ssize_t>(values.size());
    };
    listDataSource->cellSizeCallback = [](engine::TableView*, ssize_t) { return engine::Size(200, 22); };
    listDataSource->cellAtIndexCallback = [values, stageText, unitText](engine::TableView* table, ssize_t i) {
        // Cells that scroll out are reused. Labels are built for a new cell alone and found again
        // by their tags 100 to 102, while the texts are set every time because a reused cell still
        // carries another row's.
        engine::TableViewCell* cell = table->dequeueCell();
        if (!cell) {
            cell = engine::TableViewCell::create();
            struct Column {
                int tag;
                engine::Vec2 anchor, at;
                engine::Color3B colour;
            };
            // The number column is anchored at its right edge, x = 160, so figures of different
            // lengths line up in front of the unit at 170.
            for (const Column& c :
                 {Column{100, {0, 0}, {15, 4}, {180, 129, 66}}, Column{101, {1, 0}, {160, 4}, {64, 38, 0}},
                  Column{102, {0, 0}, {170, 4}, {180, 129, 66}}}) {
                engine::Label* label = engine::Label::createWithTTF("", kFont, 10);
                // A label that cannot be created leaves its column out; the setter below then
                // finds no label under that tag and skips it.
                if (!label) continue;
                label->setAnchorPoint(c.anchor);
                label->setPosition(c.at);
                label->setColor(c.colour);
                label->setTag(c.tag);
                cell->addChild(label);
            }
        }
        // The stage number shown is the index plus one, so row 0 reads as stage 1.
        const std::size_t index = static_cast<std::size_t>(i);
        auto set = [cell](int tag, const std::string& text) {
            if (auto* label = dynamic_cast<engine::Label*>(cell->getChildByTag(tag))) label->setString(text);
        };
        set(100, PelmoraFormat::format(stageText, static_cast<int>(index + 1)));
        set(101, index < values.size() ? comma(values[index]) : "");
        set(102, unitText);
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
    // Tested after reloadData, which settles the offset. With rows filled from the top, content
    // taller than the view starts below zero: five rows of 22 in a view of 88 give 88 - 110 = -22
    // and get a scroll bar. Four rows fit, so touch scrolling is turned off instead.
    if (table->getContentOffset().y < 0) {
        if (SpriteBuilderScrollBar* bar = SpriteBuilderScrollBar::createFromFile()) {
            area->addChild(bar);
            bar->init(table, 16);
            bar->setPosition(table->getPositionX() + table->getViewSize().width - 8,
                             table->getPositionY() + 8);
            listDelegate->callbackOnDidScroll = [bar](engine::ScrollView* view) {
                bar->scrollViewDidScroll(view);
            };
        }
    } else {
        table->setTouchEnabled(false);
    }
}

void EventGainLayerBase::restRate(PartsBase* popup) {
    popup->setText("txt_numUpEffect", "--");
    if (engine::Node* rate = popup->getObject("txt_numUpEffect")) {
        // Actions are stopped first, since one still running would overwrite the visibility,
        // opacity or scale restored below on its next step.
        rate->stopAllActions();
        rate->setVisible(true);
        rate->setOpacity(255);
        rate->setScale(1);
    }
}

// The text is set to "0" before the label is hidden, so that it reads 0 when it appears after the
// delay and the count starts from there up to the target.
void EventGainLayerBase::startCountUp(PartsBase* popup, std::int64_t target) {
    popup->setText("txt_num", "0");
    engine::Node* count = popup->getObject("txt_num");
    if (!count) return;
    count->setVisible(false);
    count->runAction(engine::Sequence::create(
        engine::DelayTime::create(kCountDelay), engine::Show::create(),
        AnimNumber::create(1.5f, 0, target, [](std::int64_t v) { return comma(v); }), nullptr));
}

void EventGainLayerBase::onAnyButtonOnce(PartsBase* popup, std::function<void()> then) {
    // The popup takes presses while it closes: what follows starts once.
    popup->setCallbackOnClickBtn([this, then](PartsBase* shown, engine::Ref*, unsigned int) {
        // The flag belongs to the layer, not to the popup, and is not reset here: after one
        // accepted press, a second popup prepared this way on the same layer would ignore its
        // buttons.
        if (_detailPressed || !shown) return;
        _detailPressed = true;
        // Installed before hide, so the end of the closing animation is not missed. Other sequence
        // names are ignored.
        shown->setAnimCallback([shown](const char* name) {
            if (!name || std::string(name) != "end") return;
            // Removing the popup could release its last reference while its own callback is still
            // running; the retain and autorelease pair keeps it alive until the autorelease pool
            // is next drained.
            shown->retain();
            shown->autorelease();
            shown->removeFromParent();
        });
        PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
        shown->hide(0);
        // Runs as soon as the closing starts, not when the popup is gone.
        if (then) then();
    });
}

// Presses a button of a named child on the caller's behalf. False means that nothing was pressed:
// the child is absent, is not a PartsBase, or is still playing an animation. A part without an
// animation manager can be pressed at once.
bool EventGainLayerBase::pressIdle(const char* child, const char* button) {
    auto* part = dynamic_cast<PartsBase*>(getChildByName(child));
    if (!part) return false;
    engine::LayoutAnimationManager* manager = part->getAnimationManager();
    if (manager && manager->getRunningSequenceName()) return false;
    part->invokeButtonEvent(button);
    return true;
}
