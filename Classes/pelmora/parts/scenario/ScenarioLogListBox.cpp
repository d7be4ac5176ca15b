/*
 * Turns log entries into a scrolling table and tells drags on it from taps. The list box first
 * takes one row from its generator purely as a ruler: its label width, font sizes and sample text
 * decide where each entry's text breaks and how tall its cell is. Only then does it create the
 * table, which asks back for sizes and cells, and a cell's row is refilled from its entry whenever
 * the cell is used. The line count drives both the cell height and the label positions inside it,
 * so those two calculations have to change together.
 */
#include "Classes/pelmora/parts/scenario/ScenarioLogListBox.h"

#include <cstdlib>

#include "Classes/pelmora/constants/NameConstants.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/logic/ScenarioLogic.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/widget/CharByCharLabel.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/2d/Label.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableViewCell.h"

namespace names::ScenarioLogPrinceNode {
const std::string CARD_IMAGE = "images/prince/pri_00000_still.png";
} // namespace names::ScenarioLogPrinceNode

namespace {

using DispType = ScenarioLogPrinceNode::DispType;

float fontSizeOf(const engine::Label* label) {
    if (!label) return 0.f;
    return label->getTTFConfig().fontFilePath.empty() ? label->getSystemFontSize()
                                                      : label->getTTFConfig().fontSize;
}

// Counts only the breaks already in the text, so wrapped lines show up here only after
// CharByCharLabel::lineBreak has run over it.
int linesOf(const std::string& text) {
    return static_cast<int>(ScenarioLogic::split('\n', text).size());
}

} // namespace

// ---- the speaker's picture

ScenarioLogPrinceNode* ScenarioLogPrinceNode::create() {
    auto* node = new ScenarioLogPrinceNode();
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

// Returns true for _cardImage even when the node is no sprite; the member is then empty and
// setCardImg looks for a child of that name.
bool ScenarioLogPrinceNode::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    if (!name || std::string(name) != "_cardImage") return false;
    auto* sprite = dynamic_cast<engine::Sprite*>(node);
    if (!sprite) engine::log(engine::LogLevel::Error, "ScenarioLogPrinceNode: _cardImage is no sprite");
    _cardImage.reset(sprite);
    return true;
}

// PLAYER, HIDDEN and NARRATION rows show no picture. UNKNOWN keeps the default one, while PRINCE
// and MOB use the picture for their id if that file exists and otherwise fall back to the default
// too.
void ScenarioLogPrinceNode::setCardImg(std::int64_t id, DispType type) {
    if (type == PLAYER || type == HIDDEN || type == NARRATION) {
        setVisible(false);
        return;
    }
    // Rows are recycled, so a picture hidden for a narration line has to be shown again for the
    // next speaker.
    setVisible(true);
    std::string path = names::ScenarioLogPrinceNode::CARD_IMAGE;
    if (type != UNKNOWN) {
        const std::string own = PelmoraResourceUtil::getCardImagePath(id, 1);
        if (engine::FileUtils::getInstance()->isFileExist(own)) path = own;
    }
    // The picture is bound by name, or found among the node's children.
    engine::Sprite* image =
        _cardImage ? _cardImage.get() : dynamic_cast<engine::Sprite*>(getChildByName("_cardImage"));
    if (image) image->setTexture(path);
}

// ---- one row

ScenarioLogListItem* ScenarioLogListItem::create() {
    auto* item = new ScenarioLogListItem();
    if (!item->init()) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

ScenarioLogListItem* ScenarioLogListItem::createNode() {
    auto* item = dynamic_cast<ScenarioLogListItem*>(PartsBase::loadUI(kLayout));
    if (!item) engine::log(engine::LogLevel::Error, "ScenarioLogListItem: %s yields no row", kLayout);
    return item;
}

engine::SEL_CCControlHandler ScenarioLogListItem::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                const char* name) {
    static constexpr handlertable::Button<ScenarioLogListItem> kButtons[] = {
        {"onClickedVoiceButton", &ScenarioLogListItem::onClickedVoiceButton},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void ScenarioLogListItem::setNameLabel(const std::string& name, DispType type) {
    setTextColor("_nameLabel",
                 type == DispType::PLAYER ? engine::Color3B(226, 129, 179) : engine::Color3B(136, 168, 248));
    setText("_nameLabel", name);
}

// Places name, text and voice button for the row type. PLAYER and HIDDEN rows move down by one
// line height, font size plus 2, for each line short of three: with size 20 and one line, (3 - 1)
// * 22 = 44 units. That equals the cut setCellHeight makes when the sample text has three lines.
// The cell size must be set beforehand, since narration text and the button are placed around its
// middle.
void ScenarioLogListItem::setLogLabel(const std::string& text, DispType type) {
    engine::Node* name = getObject("_nameLabel");
    engine::Node* log = getObject("_logLabel");
    engine::Node* voice = getObject("btn_voice");
    // The layout's positions are captured once, with 0 meaning not captured yet. A recycled row
    // has been moved for earlier entries, so working from its current position would add up the
    // shifts.
    if (name && _nameY == 0.f) _nameY = name->getPositionY();
    if (log && _logY == 0.f) _logY = log->getPositionY();
    if (voice && _voiceY == 0.f) _voiceY = voice->getPositionY();
    setText("_logLabel", text);
    if (type == DispType::PRINCE || type == DispType::MOB || type == DispType::UNKNOWN) {
        if (log) log->setPositionY(_logY);
        if (name) name->setPositionY(_nameY);
        if (voice) voice->setPositionY(_voiceY);
        return;
    }
    const float f = fontSizeOf(dynamic_cast<engine::Label*>(log));
    const int n = linesOf(text);
    if (type == DispType::PLAYER || type == DispType::HIDDEN) {
        if (log) log->setPositionY(_logY - static_cast<float>(3 - n) * (f + 2.f));
        if (name) name->setPositionY(_nameY - static_cast<float>(3 - n) * (f + 2.f));
    } else if (log) {
        // Half the text's height above the middle of the cell: for a cell 60 high, font size 20
        // and two lines, 30 + 2 * 22 / 2 = 52.
        log->setPositionY(_cellSize.height / 2 + static_cast<float>(n) * (f + 2.f) / 2);
    }
    if (voice) voice->setPositionY(_cellSize.height / 2);
}

void ScenarioLogListItem::setCardIcon(std::int64_t cardId, DispType type) {
    if (auto* icon = dynamic_cast<ScenarioLogPrinceNode*>(getObject("_princeIcon")))
        icon->setCardImg(cardId, type);
}

// An entry without a voice, or with one whose sound data is absent, hides the button explicitly,
// because a recycled row may still show it from another entry.
void ScenarioLogListItem::setVoiceBtn(const std::string& voice) {
    if (!voice.empty() && PelmoraSoundManager::getInstance()->isExistSoundData(voice)) {
        _voice = voice;
        setNodeVisible("btn_voice", true);
        if (auto* button = getObjectAs<engine::ControlButton>("btn_voice"))
            button->setTouchExtendMargin(10.f);
        return;
    }
    setNodeVisible("btn_voice", false);
}

void ScenarioLogListItem::setUnderBar() {
    setNodeColor("_underBar", engine::Color3B(194, 164, 130));
    setNodeOpacity("_underBar", 77);
}

float ScenarioLogListItem::getLogLabelWidth() const {
    auto* label = dynamic_cast<engine::Label*>(getObject("_logLabel"));
    return label ? label->getDimensions().width : 0.f;
}

float ScenarioLogListItem::getLogLabelFontSize() const {
    return fontSizeOf(dynamic_cast<engine::Label*>(getObject("_logLabel")));
}

float ScenarioLogListItem::getNameLabelFontSize() const {
    return fontSizeOf(dynamic_cast<engine::Label*>(getObject("_nameLabel")));
}

// Wraps the label's current text, so on a fresh row it gives the line count of the layout's own
// sample text. On a row that setLogLabel has filled, it would measure that entry instead.
int ScenarioLogListItem::getMaxLineNumOfLogLabel() const {
    auto* label = dynamic_cast<engine::Label*>(getObject("_logLabel"));
    if (!label) return 0;
    return linesOf(CharByCharLabel::lineBreak(getLogLabelWidth(), getLogLabelFontSize(), label->getString()));
}

void ScenarioLogListItem::onClickedVoiceButton(engine::Ref*, unsigned int) {
    if (_onVoice) _onVoice(this);
}

void ScenarioLogListItem::playVoiceLog() {
    if (!_voice.empty()) PelmoraSoundManager::getInstance()->playVOICE(_voice.c_str());
}

// ---- taps and drags

ScenarioLogTouchChecker* ScenarioLogTouchChecker::create() {
    auto* checker = new ScenarioLogTouchChecker();
    if (!checker->init()) {
        delete checker;
        return nullptr;
    }
    checker->autorelease();
    return checker;
}

// The listener claims each touch in order to get its moves, but does not swallow it, so other
// listeners such as the table's still receive it.
bool ScenarioLogTouchChecker::init() {
    if (!engine::Layer::init()) return false;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
        _start = touch->getLocation();
        // A table that already reports a moved touch as the finger goes down counts as scrolling,
        // even if this finger then stays still.
        if (_table && _table->isTouchMoved()) _scrolling = true;
        return true;
    };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event*) {
        const engine::Vec2 at = touch->getLocation();
        // More than 6 units from the start on either axis makes a drag: from (100, 200), a move to
        // (105, 205) is still a tap but one to (104, 207) is not. Moving back does not clear the
        // flag.
        if (std::abs(at.x - _start.x) > 6.f || std::abs(at.y - _start.y) > 6.f) _moved = true;
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

// ---- the list

ScenarioLogListBox* ScenarioLogListBox::create() {
    auto* box = new ScenarioLogListBox();
    if (!box->init()) {
        delete box;
        return nullptr;
    }
    box->autorelease();
    return box;
}

// Breaks each entry's text to the label width, stores the broken text back and derives the cell
// height from its line count. With template height 120, font size 20 and three sample lines, a
// one-line PLAYER entry gets 120 - 2 * 22 = 76, and a five-line one grows to 164. It reads
// _templateSize, so that must be set first.
void ScenarioLogListBox::setCellHeight(std::vector<_LogStruct>& entries, ScenarioLogListItem* templateRow) {
    const float w = templateRow->getLogLabelWidth();
    const float f = templateRow->getLogLabelFontSize();
    const float nameSize = templateRow->getNameLabelFontSize();
    const int m = templateRow->getMaxLineNumOfLogLabel();
    const float h = _templateSize.height;
    for (_LogStruct& e : entries) {
        e.log = CharByCharLabel::lineBreak(w, f, e.log);
        const int n = linesOf(e.log);
        const float shrink = static_cast<float>(m - n) * (f + 2.f);
        switch (e.dispType) {
        case ScenarioLogPrinceNode::PLAYER:
        case ScenarioLogPrinceNode::HIDDEN:
            e.cellHeight = h - shrink;
            break;
        case ScenarioLogPrinceNode::NARRATION:
            // Narration also gives up the room of the name line: with a name size of 18, a height
            // of 76 drops by 22.5 to 53.5. An entry with a voice keeps at least 40.
            e.cellHeight = h - shrink - (nameSize + 2.f + 2.5f);
            if (e.cellHeight < 40.f && !e.voice.empty()) e.cellHeight = 40.f;
            break;
        default:
            e.cellHeight = h;
        }
    }
}

// Rebuilds the list from the current entries, so it can be called again after setLog; the
// generator must be set before. If that yields no row, the box stays empty and its three pointers
// stay null.
void ScenarioLogListBox::buildListView(const engine::Size& size) {
    if (_table) removeChild(_table, true);
    if (_scrollBar) removeChild(_scrollBar, true);
    if (_checker) removeChild(_checker, true);
    _table = nullptr;
    _scrollBar = nullptr;
    _checker = nullptr;
    ScenarioLogListItem* templateRow = _generator ? _generator() : nullptr;
    if (!templateRow) {
        engine::log(engine::LogLevel::Error, "ScenarioLogListBox: no row to measure the log with");
        return;
    }
    _templateSize = templateRow->getContentSize();
    // The heights must be ready before reloadData, because the table asks tableCellSizeForIndex
    // for them.
    setCellHeight(_entries, templateRow);
    _table = engine::TableView::create(this, size);
    _table->setDelegate(this);
    _table->setDirection(engine::ScrollView::Direction::VERTICAL);
    _table->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    _table->setBounceable(true);
    _table->reloadData();
    addChild(_table);
    _scrollBar = SpriteBuilderScrollBar::createFromFile();
    if (_scrollBar) {
        _scrollBar->init(_table, 0.f);
        _scrollBar->setPositionY(0.f);
        addChild(_scrollBar);
    }
    _checker = ScenarioLogTouchChecker::create();
    _checker->setTableView(_table);
    addChild(_checker);
    float total = 0.f;
    for (const _LogStruct& e : _entries)
        total += e.cellHeight;
    // Only a log taller than the view is moved: five cells of 120 make 600 and exceed a view 500
    // high, while three stay where the table put them.
    if (total > size.height) {
        // The latest lines first.
        _table->setContentOffset(engine::Vec2(0.f, 0.f), false);
        if (_scrollBar) _scrollBar->scrollViewDidScroll(_table);
    }
}

engine::Size ScenarioLogListBox::tableCellSizeForIndex(engine::TableView*, ssize_t idx) {
    if (idx < 0 || static_cast<std::size_t>(idx) >= _entries.size()) return engine::Size::ZERO;
    return engine::Size(_templateSize.width, _entries[static_cast<std::size_t>(idx)].cellHeight);
}

ssize_t ScenarioLogListBox::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<ssize_t>(_entries.size());
}

// A new cell gets its row once, under kTag; a dequeued cell brings that row back and only the
// content changes. Without a row, or for an index out of range, the cell is returned unfilled.
engine::TableViewCell* ScenarioLogListBox::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    engine::TableViewCell* cell = table->dequeueCell();
    ScenarioLogListItem* row =
        cell ? dynamic_cast<ScenarioLogListItem*>(cell->getChildByTag(ScenarioLogListItem::kTag)) : nullptr;
    if (!cell) {
        cell = engine::TableViewCell::create();
        row = _generator ? _generator() : nullptr;
        if (row) {
            row->setAnchorPoint(engine::Vec2(0.5f, 0.f));
            row->setPositionX(table->getContentSize().width / 2);
            row->setTag(ScenarioLogListItem::kTag);
            row->setUnderBar();
            cell->addChild(row);
        }
    }
    if (!row || idx < 0 || static_cast<std::size_t>(idx) >= _entries.size()) return cell;
    const _LogStruct& e = _entries[static_cast<std::size_t>(idx)];
    row->setCellSize(engine::Size(_templateSize.width, e.cellHeight));
    row->setNameLabel(e.name, e.dispType);
    row->setLogLabel(e.log, e.dispType);
    row->setCardIcon(e.cardId, e.dispType);
    row->setVoiceBtn(e.voice);
    return cell;
}

void ScenarioLogListBox::scrollViewDidScroll(engine::ScrollView* view) {
    if (_scrollBar) _scrollBar->scrollViewDidScroll(view);
}
