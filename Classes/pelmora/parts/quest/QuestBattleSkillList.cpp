/*
 * Shows the party's skills as a vertical table between two bars of a popup, with a scroll bar when
 * the rows need one. createPopup reads the layout, during which onAssignCCBMemberVariable retains
 * the three nodes the list is placed by, and then stores the players. The table itself is built in
 * onEnter, so the players have to be set before the popup joins a running scene. From there the
 * table pulls its data through the data source methods, and tableCellAtIndex hands each row to
 * fillRow. Scroll events come back through the delegate and are passed on to the scroll bar.
 */
#include "Classes/pelmora/parts/quest/QuestBattleSkillList.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "Classes/DefineFunc.h"
#include "Classes/pelmora/Config/ConfigPlayer.h"
#include "Classes/pelmora/battle/QuestPlayer.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/core/TextLabelUtil.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PrinceRarityStars.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/renderer/TextureCache.h"
#include "engine/ui/TableViewCell.h"

namespace {
constexpr const char* kSource = "Classes/pelmora/parts/quest/QuestBattleSkillList";

// Puts a layout node into a slot that holds its own reference; the destructor gives that reference
// back. A null node is logged and still empties the slot, which onEnter checks before it builds
// anything.
void bindRetained(engine::Node*& slot, engine::Node* node, const char* name, int line) {
    if (!node)
        engine::log(engine::LogLevel::Error, "%s function:%s line:%d: %s is missing", kSource,
                    "onAssignCCBMemberVariable", line, name);
    // Binding the same node twice must not add a second reference, since only one is released
    // later.
    if (node == slot) return;
    // The new node is retained before the old one is released, so a release that frees the old
    // node cannot take the new one with it.
    if (node) node->retain();
    if (slot) slot->release();
    slot = node;
}

// A member that is absent or no sprite, or a path that gives no texture, leaves the row as it was.
void setPicture(PartsBase* row, const char* member, const std::string& path) {
    auto* sprite = dynamic_cast<engine::Sprite*>(row->getObject(member));
    if (!sprite) return;
    if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(path))
        sprite->setTexture(texture);
}

std::string intText(int v) {
    char text[24];
    std::snprintf(text, sizeof text, "%d", v);
    return text;
}

// The skill button's skill: the last card skill of division 1.
const SkillData* activeSkill(const ConfigPlayer* config) {
    // The loop runs to the end, so a later match replaces an earlier one: divisions 1, 2, 1 give
    // the third skill. The result points into the config's own list and is valid only while that
    // list stays unchanged.
    const SkillData* found = nullptr;
    if (!config) return nullptr;
    for (const SkillData& skill : config->skills)
        if (skill.skillDivision == 1) found = &skill;
    return found;
}
} // namespace

QuestBattleSkillList* QuestBattleSkillList::create() {
    return engine::createAutoreleased<QuestBattleSkillList>();
}

QuestBattleSkillList* QuestBattleSkillList::createPopup(const std::vector<QuestPlayer*>& players) {
    auto* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::getInstance());
    engine::Node* root = reader->readNodeGraphFromFile(kLayout);
    reader->release();
    // The cast covers both failures at once: a null root and a root of another class each end up
    // as null here.
    auto* popup = dynamic_cast<QuestBattleSkillList*>(root);
    if (!popup) {
        engine::log(engine::LogLevel::Error, "QuestBattleSkillList: no popup from %s", kLayout);
        return nullptr;
    }
    popup->_players = players;
    return popup;
}

QuestBattleSkillList::~QuestBattleSkillList() {
    // Only the nodes taken by bindRetained are released; the table and the scroll bar belong to
    // the node tree.
    for (engine::Node* node : {_node_scroll, _node_bar_upper, _node_bar_lower})
        if (node) node->release();
}

void QuestBattleSkillList::show(engine::Node* node) {
    if (!node) return;
    while (node->getParent())
        node = node->getParent();
    node->addChild(this);
}

void QuestBattleSkillList::onClickedOkButton(engine::Ref*, unsigned int) {
    PelmoraSoundManager::getInstance()->playSE("11002", false);
    // The callback runs while the popup is still in the tree. Removal comes last because it may
    // drop the last reference, after which no member can be touched.
    if (_onClose) _onClose();
    removeFromParent();
}

bool QuestBattleSkillList::isExistNavigationBar() {
    // The tolerance keeps a rounding remnant near zero from counting as a hidden height.
    return std::fabs(PlatformUtils::getViewHiddenHeight()) > 1.1920929e-7f;
}

bool QuestBattleSkillList::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                     engine::Node* node) {
    const std::string n = name ? name : "";
    if (n == "_node_scroll") {
        bindRetained(_node_scroll, node, name, __LINE__);
        return true;
    }
    if (n == "_node_bar_upper") {
        bindRetained(_node_bar_upper, node, name, __LINE__);
        return true;
    }
    if (n == "_node_bar_lower") {
        bindRetained(_node_bar_lower, node, name, __LINE__);
        return true;
    }
    return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler QuestBattleSkillList::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                 const char* name) {
    static constexpr handlertable::Button<QuestBattleSkillList> kButtons[] = {
        {"btnEvent:", &QuestBattleSkillList::onClickedOkButton},
    };
    if (auto handler = handlertable::find(kButtons, name)) return handler;
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

void QuestBattleSkillList::onEnter() {
    PelmoraPopupBase::onEnter();
    if (!_node_scroll || !_node_bar_upper || !_node_bar_lower) return;
    // The row pointers hold no reference of their own, so they are detached and forgotten before
    // the table that carries their cells goes.
    for (PartsBase* part : _cellParts)
        part->removeFromParent();
    _cellParts.clear();
    // A popup entered again would otherwise show two lists and two scroll bars.
    if (_tableView) {
        _tableView->removeFromParent();
        _tableView = nullptr;
    }
    if (_scrollBar) {
        _scrollBar->removeFromParent();
        _scrollBar = nullptr;
    }
    engine::Size size = _node_scroll->getContentSize();
    if (DefineFunc::getInstance()->isFullScreen()) {
        _node_scroll->setContentSize(engine::Size(size.width, size.height + 60));
        size = _node_scroll->getContentSize();
    }
    // The two bars may sit under different parents, so their heights are compared in world
    // coordinates; a node without a parent already gives its own position.
    const auto worldY = [](engine::Node* node) {
        return node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition()).y
                                 : node->getPosition().y;
    };
    const float gap = std::fabs(worldY(_node_bar_upper) - worldY(_node_bar_lower));
    float height = size.height;
    bool bar = false;
    // The list is cut to the space between the bars when the rows do not fit or a navigation bar
    // exists. With a gap of 400, five rows take exactly 400 and keep the node's height, while six
    // take 480 and get a table of 394 with a scroll bar.
    if (isExistNavigationBar() || kRowHeight * static_cast<float>(_players.size()) > gap) {
        height = gap - 6;
        bar = true;
    }
    _tableView = engine::TableView::create(this, engine::Size(size.width, height));
    if (!_tableView) return;
    _tableView->setDirection(engine::ScrollView::Direction::VERTICAL);
    _tableView->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    _tableView->setDelegate(this);
    _node_scroll->addChild(_tableView);
    // Data source, direction and fill order are in place before the cells are requested; filling
    // from the top puts the first player in the top row.
    _tableView->reloadData();
    if (!bar) return;
    if (SpriteBuilderScrollBar* scrollBar = SpriteBuilderScrollBar::createFromFile()) {
        scrollBar->init(_tableView, 0.f);
        _node_scroll->addChild(scrollBar);
        // The bar shares the table's parent, so its position is in the same coordinates: 3 units
        // beyond the right edge.
        scrollBar->setPosition(engine::Vec2(size.width + 3, _tableView->getPositionY()));
        _scrollBar = scrollBar;
    }
}

engine::Size QuestBattleSkillList::cellSizeForTable(engine::TableView*) {
    return engine::Size(kRowWidth, kRowHeight);
}

ssize_t QuestBattleSkillList::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<ssize_t>(_players.size());
}

engine::TableViewCell* QuestBattleSkillList::tableCellAtIndex(engine::TableView* table, ssize_t index) {
    engine::TableViewCell* cell = table->dequeueCell();
    PartsBase* row = nullptr;
    if (cell) {
        row = dynamic_cast<PartsBase*>(cell->getChildByTag(kRowTag));
        // A cell whose row layout failed to load when it was made stays blank, and is still a
        // valid cell for the table.
        if (!row) return cell;
    } else {
        cell = engine::TableViewCell::create();
        row = DispUtils::PartsCreate(kRowLayout);
        if (row) {
            row->setAnchorPoint(engine::Vec2(0.5f, 0.f));
            row->setPositionX(table->getViewSize().width / 2);
            row->setTag(kRowTag);
            cell->addChild(row);
            // Only newly made rows are recorded; a reused cell brings a row that is already in the
            // list.
            _cellParts.push_back(row);
        }
    }
    if (!row || index < 0 || index >= static_cast<ssize_t>(_players.size())) return cell;
    fillRow(row, _players[static_cast<size_t>(index)]);
    return cell;
}

void QuestBattleSkillList::fillRow(PartsBase* row, QuestPlayer* player) {
    if (!player || !MCardDao::isById(player->getCardId())) return;
    const MCard card = MCardDao::selectById(player->getCardId());
    if (card.attr == 0) return;
    ConfigPlayer* config = player->getConfig();
    // The display card is pictured only when a config exists and its avatar is not a twinkle one;
    // otherwise the player's own card id is used.
    const std::int64_t pictureId =
        config && !config->isTwinkleAvatar ? config->getDisplayCardId() : player->getCardId();
    setPicture(row, "_cardSprite", PelmoraResourceUtil::getCardImagePath(pictureId, 1));
    const std::string attr = PelmoraResourceUtil::getCardAttrImagePath(card.attr, 1);
    setPicture(row, "_attrSprite", attr);
    if (engine::Node* node = row->getObject("_attrSprite")) node->setScale(0.8f);
    setPicture(row, "_needAttrSprite", attr);
    const bool limitBreak = config && config->isLeaderLimitBreakMax;
    auto* stars = dynamic_cast<PrinceRarityStars*>(row->getObject("_rarityStars"));
    auto* limitStars = dynamic_cast<PrinceRarityStars*>(row->getObject("_rarityStarsLimitBreak"));
    // The two star nodes exclude each other, and the rarity is set only on the one that is
    // visible.
    if (stars) stars->setVisible(!limitBreak);
    if (limitStars) limitStars->setVisible(limitBreak);
    if (PrinceRarityStars* shown = limitBreak ? limitStars : stars) shown->setRarity(card.rare);
    row->setNodeVisible("_imgHeart", config && config->isLove);
    const int dearness = config ? config->dearnessLevel : 0;
    row->setText("_dearnessLevelLabel", intText(dearness));
    row->setNodeVisible("_dearnessLevelLabel", dearness > 0);
    row->setText("_cardNameLabel", config ? config->getCardName() : card.name);
    const float max = player->getSkillMaxValue();
    // A master maximum past what an int holds shows at the limit.
    const int need = std::max(0, saturate::clamp<int>(max - player->getSkillValue()));
    row->setText("_numPeace", intText(need));
    row->setText("_txtAvailable", "MAX/" + intText(saturate::clamp<int>(max)));
    row->setNodeVisible("_txtAvailable", need == 0);
    row->setNodeVisible("_needInfoNode", need > 0);
    const SkillData* skill = activeSkill(config);
    // Without an active skill the name and description are set to empty text, so a reused row does
    // not keep those of another player.
    row->setText("_txtSkillName", skill ? skill->name : std::string());
    if (auto* description = dynamic_cast<engine::Label*>(row->getObject("_txtSkillDescription")))
        description->setString(
            TextLabelUtil::getEllipsisString(description, skill ? skill->description : std::string(), 2));
}

void QuestBattleSkillList::scrollViewDidScroll(engine::ScrollView* view) {
    // There is no bar when the rows fit, nor while onEnter loads the table, since the bar is
    // created after that.
    if (_scrollBar) _scrollBar->scrollViewDidScroll(view);
}
