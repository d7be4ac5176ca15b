/*
 * Builds and drives the popups around one jewel exchange. Each createPopup loads a layout, whose
 * named nodes and button actions are bound while it loads; the opener then passes the data through
 * setDispInfo. The confirmation and the set lists do their main work in onEnter, so their data has
 * to be there before they enter the scene. The confirmation derives the largest count from the
 * prize's limit and the jewels held, and redraws the costs at each step. The two set popups only
 * fill the title, the picture and `lines`; their shared base turns the lines into a table. Buttons
 * and the back key end in the opener's callbacks.
 */
#include "Classes/pelmora/parts/jewelExchange/JewelExchangePopups.h"

#include <algorithm>
#include <cmath>

#include "Classes/pelmora/Config/ConfigJewelExchangeExchange.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/logic/UserItemLogic.h"
#include "Classes/pelmora/parts/common/CommonPressButton.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/jewelExchange/JewelExchangeCells.h"
#include "Classes/pelmora/parts/jewelExchange/JewelItemRow.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/base/Log.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/ui/TableViewCell.h"

namespace {

// Starting maximum for a prize whose maxExchangeCount is 0, which means no limit. The jewels held
// can still lower it in onEnter.
constexpr int kNoLimitMaximum = 99;

} // namespace

namespace {

// Picture for object type 7, used in place of getObjectImagePath by both the confirmation and the
// single result.
constexpr const char* kOrbImage = "images/ui/ite_94000033.png";

using cnlang::lang;
void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

// Loads a layout and readies it as popup type P. A layout that fails to load and one whose root is
// another class end the same way: an error is logged and null comes back, so callers have to test
// the result.
template <class P> P* prepare(const char* layout, const char* name) {
    auto* popup = dynamic_cast<P*>(PartsBase::loadUI(layout));
    if (!popup) {
        engine::log(engine::LogLevel::Error, "%s: no popup from %s", name, layout);
        return nullptr;
    }
    popup->initPopup();
    // These layouts centre their base on the screen, and the popup itself is centred now: the
    // base goes to the popup's origin, or the frame would sit half a screen up and right.
    if (engine::Node* base = popup->getBase(); base && base != popup) base->setPosition(engine::Vec2::ZERO);
    // The first callback does nothing and the second takes the popup off its parent. The lambda
    // holds the popup as a plain pointer, so it adds no reference that would keep the popup alive.
    popup->setCallback(engine::CallFunc::create([] {}),
                       engine::CallFunc::create([popup] { popup->removeFromParent(); }));
    return popup;
}

// Stores a layout node in a typed slot. A node that is missing or of another type is reported with
// its source place, and the slot becomes null rather than keeping an older node; code that uses
// the slot has to test it.
template <class T> void keep(engine::RefPtr<T>& slot, engine::Node* node, const char* source, int line) {
    auto* typed = dynamic_cast<T*>(node);
    if (!typed) layoutmembers::reportAssertion(source, line);
    slot = typed;
}

// The sprite shows the picture scaled to fill the box it has in the layout; false when the
// picture does not load or there is no sprite. The picture goes into the cache either way.
bool fillBox(engine::Sprite* sprite, const std::string& file) {
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(file);
    if (!texture || !sprite) return false;
    // The box is read before the texture is set, because setTextureRect replaces the sprite's
    // content size with the picture's.
    const engine::Size box = sprite->getContentSize();
    sprite->setTexture(texture);
    const engine::Size size = texture->getContentSize();
    sprite->setTextureRect(engine::Rect(0, 0, size.width, size.height));
    // Both axes scale on their own, so the picture fills the box without keeping its proportions:
    // a 120x80 picture in a 60x60 box gets 0.5 and 0.75. An empty picture would divide by zero and
    // leaves the scale as it was.
    if (size.width > 0 && size.height > 0) {
        sprite->setScaleX(box.width / size.width);
        sprite->setScaleY(box.height / size.height);
    }
    return true;
}

} // namespace

// --- one jewel of the confirmation ---

void JewelConsumptionItem::setDispData(const JewelExchangeNeed& n) {
    // Kept as a member because updateUseCount works out the cost again at each change of the
    // count.
    need = n;
    setImg("_imgIcon", PelmoraResourceUtil::getJewelImagePath(jewelrow::currentItem(need.itemId),
                                                              PelmoraResourceUtil::JEWEL_IMAGE_MEDIUM));
    // Read once here; later updates subtract from this number and do not ask for the held count
    // again. It has to be set before updateUseCount runs below.
    nowCount = UserItemLogic::itemCount(need.itemId);
    setText("_txtBefore", PelmoraResourceUtil::createItemCountAndUnitString(GameObjectType::Item, nowCount,
                                                                            need.itemId, true));
    // d is the number of digits after the first. Up to four digits leave the icon at 70; each
    // further digit moves it 7.5 to the left to make room: 123456 gives d = 5 and a position of
    // 55. The test for 0 is needed because log10(0) is minus infinity.
    const int d = nowCount > 0 ? static_cast<int>(std::log10(static_cast<double>(nowCount))) : 0;
    if (engine::Node* icon = getObject("_imgIcon"))
        icon->setPositionX(d <= 3 ? 70.0f : 70.0f - static_cast<float>(d - 3) * 7.5f);
    // Shows the cost of a single item until the confirmation's refreshCount puts in the chosen
    // count.
    updateUseCount(1);
}

// Relies on setDispData having stored the need and the held count. With 30 held and a need of 20
// for n items the text shows 10. The held count is widened to 64 bits before the subtraction.
void JewelConsumptionItem::updateUseCount(int n) {
    setText("_txtAfter", PelmoraResourceUtil::createItemCountAndUnitString(
                             GameObjectType::Item, static_cast<std::int64_t>(nowCount) - need.calcNeedNum(n),
                             need.itemId, true));
}

// --- the confirmation ---

ReleaseConfirmationPopup* ReleaseConfirmationPopup::createPopup() {
    return prepare<ReleaseConfirmationPopup>(kLayout, "ReleaseConfirmationPopup");
}

// The popup base is asked first, and a member it claims does not reach PartsBaseObj. That is why
// onEnter asks getFrame() for the frame before it tries getObject.
bool ReleaseConfirmationPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                         engine::Node* node) {
    if (PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node)) return true;
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CCControlHandler ReleaseConfirmationPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                     const char* name) {
    static constexpr handlertable::Button<ReleaseConfirmationPopup> kButtons[] = {
        {"onClickedOk", &ReleaseConfirmationPopup::onClickedOk},
        {"onClickedCancel", &ReleaseConfirmationPopup::onClickedCancel},
    };
    // Only actions aimed at this popup are looked up in the table; other targets and unknown names
    // go on to the base.
    if (target == this) {
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

// Wires the two count buttons: a tap moves the count by 1, a long press by 10. The limits are not
// checked here, since step clamps the result.
void ReleaseConfirmationPopup::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    const struct {
        const char* member;
        const char* label;
        int tap, hold;
    } buttons[] = {{"_countDownButton", "-", -1, -10}, {"_countUpButton", "+", 1, 10}};
    for (const auto& b : buttons) {
        auto* button = dynamic_cast<CommonPressButton*>(getObject(b.member));
        if (!button) continue;
        button->setLabel(b.label);
        // Copied into locals so that the lambdas own their numbers. The table is a local of this
        // method, and a reference to `b` would dangle by the time a button is pressed.
        const int tap = b.tap, hold = b.hold;
        button->setCallbackOnButton([this, tap](CommonPressButton*) { step(tap); });
        button->setCallbackPressButton([this, hold](CommonPressButton*) { step(hold); });
    }
}

// Expects the prize from setDispInfo. The maximum is found in two stages, first from the prize's
// own limit and then from the jewels held; the rows are filled along the way and the frame is
// stretched to hold them.
void ReleaseConfirmationPopup::onEnter() {
    PelmoraPopupBase::onEnter();
    setupPrize();
    // What is left of the limit: 10 allowed and 7 taken leave 3. When more were taken than are
    // allowed, the result is held at 0 instead of going negative.
    maximum = prize.maxExchangeCount == 0
                  ? kNoLimitMaximum
                  : std::max(0, saturate::sub(prize.maxExchangeCount, prize.exchangeCount));
    const int needs = static_cast<int>(prize.needItemList.size());
    int limit = maximum;
    for (int i = 0; i < kRowCount; ++i) {
        auto* row =
            dynamic_cast<JewelConsumptionItem*>(getObject(("_consumption" + std::to_string(i)).c_str()));
        if (!row) continue;
        // The layout has a fixed set of rows, and those the prize has no need for are hidden.
        if (i >= needs) {
            row->setVisible(false);
            continue;
        }
        const JewelExchangeNeed& need = prize.needItemList[static_cast<std::size_t>(i)];
        row->setDispData(need);
        row->setVisible(true);
        // The scarcest jewel decides. With 10 left by the prize, and jewels that pay for 8 and for
        // 5, the limit ends at 5. Each need is given the unchanged `maximum`, so the order of the
        // needs does not affect the result.
        limit = std::min(limit, need.calcExchangableMax(UserItemLogic::itemCount(need.itemId), maximum));
    }
    maximum = limit;
    // The frame grows once: a second entry would grow it and move its groups again.
    if (needs >= 2 && !entered) {
        entered = true;
        float h = 0;
        if (auto* first = dynamic_cast<JewelConsumptionItem*>(getObject("_consumption0")))
            h = first->getNodeContentSizeHeight("_imgIcon");
        // One row already fits the layout, so only the further ones add height: three needs with
        // icons 40 high grow the frame by 80. If the first row is not found, the height is 0 and
        // nothing moves.
        const float grow = static_cast<float>(needs - 1) * h;
        // The popup base keeps its frame for itself.
        engine::Node* frame = getFrame() ? static_cast<engine::Node*>(getFrame()) : getObject("popupFrame");
        if (frame) {
            const engine::Size s = frame->getContentSize();
            frame->setContentSize(engine::Size(s.width, s.height + grow));
        }
        // The growth is split between the two ends: for a growth of 80 the item and jewel groups
        // go up by 40 and the buttons go down by 40.
        for (const char* up : {"_nodeItem", "_nodeJewel"})
            if (engine::Node* n = getObject(up)) n->setPositionY(n->getPositionY() + grow * 0.5f);
        if (engine::Node* n = getObject("_nodeBtn")) n->setPositionY(n->getPositionY() - grow * 0.5f);
    }
    // Comes last because it needs the final maximum for the buttons, and because it replaces the
    // cost of one item that setDispData wrote into the rows with that of the current count.
    refreshCount();
}

// Fills in the name, the picture and the icons beside the name. A parcel's own name and image win
// over those of its contents; otherwise the first detail of the prize stands for the whole.
void ReleaseConfirmationPopup::setupPrize() {
    std::string name, picture;
    // A prize without details falls back to a default record, so the code below needs no empty
    // case of its own.
    const JewelExchangePrizeDetail first =
        prize.prizeDetailDtoList.empty() ? JewelExchangePrizeDetail() : prize.prizeDetailDtoList.front();
    const int k = static_cast<int>(first.objectType);
    if (!prize.parcelName.empty()) {
        name = prize.parcelName;
        picture = jewelrow::parcelImagePath(prize.parcelImage, "ReleaseConfirmationPopup");
    } else {
        // Types 3, 6 and 9 are named by their amount and unit, the other types by the object's
        // name.
        if (k == 3 || k == 6 || k == 9) {
            name = PelmoraResourceUtil::createItemCountAndUnitString(first.objectType, first.ammount,
                                                                     first.objectId, false);
        } else {
            name = PelmoraResourceUtil::getObjectName(first.objectType, first.objectId, false);
            // The type is tested first, so the card table is read only for type 1. A suffix is
            // added when the card's enhanceType is 0; type 15 gets a suffix of its own.
            if (k == 1 && MCardDao::selectById(first.objectId).enhanceType == 0)
                name += lang("02859");
            else if (k == 15)
                name += lang("02130");
        }
        picture =
            k == 7 ? kOrbImage : PelmoraResourceUtil::getObjectImagePath(first.objectType, first.objectId);
    }
    setText("_name", name);
    fillBox(dynamic_cast<engine::Sprite*>(getObject("_itemSprite")), picture);
    setNodeVisible("imgLabStyle", k == 15);
    // Measured after the text is set, as the icons stand 14 beyond each end of the name: a width
    // of 100 puts them at -64 and 64.
    const float w = getNodeContentSize("_name").width;
    if (engine::Node* left = getObject("_icoLeft")) left->setPositionX(-0.5f * w - 14);
    if (engine::Node* right = getObject("_icoRight")) right->setPositionX(0.5f * w + 14);
}

// Brings the count text, the costs and the state of both buttons in line with `count`. It has to
// run after any change of `count` or `maximum`.
void ReleaseConfirmationPopup::refreshCount() {
    setText("_num", PelmoraFormat::format(lang("02131"), count));
    const int rows = std::min(static_cast<int>(prize.needItemList.size()), kRowCount);
    for (int i = 0; i < rows; ++i)
        if (auto* row =
                dynamic_cast<JewelConsumptionItem*>(getObject(("_consumption" + std::to_string(i)).c_str())))
            row->updateUseCount(count);
    // Down is off at 1 and up is off at the maximum. With a maximum of 0 the count is still 1, and
    // both tests switch their button off.
    if (auto* down = dynamic_cast<CommonPressButton*>(getObject("_countDownButton")))
        count < 2 ? down->disableButton() : down->enableButton();
    if (auto* up = dynamic_cast<CommonPressButton*>(getObject("_countUpButton")))
        count < maximum ? up->enableButton() : up->disableButton();
}

void ReleaseConfirmationPopup::step(int by) {
    // Nothing to choose when not one item may be taken (both buttons are off then).
    if (getIsMovePage() || maximum < 1) return;
    // A long press near an end lands on the end instead of being refused: with a maximum of 15 the
    // count goes 1, 11, 15, and from 8 a step of -10 gives 1. The check above matters here, since
    // a maximum of 0 would pull the count down to 0.
    const int next = std::min(maximum, std::max(1, count + by));
    // A step that changes nothing plays no sound and redraws nothing.
    if (next == count) return;
    playSE("11001");
    count = next;
    refreshCount();
}

void ReleaseConfirmationPopup::onClickedOk(engine::Ref*, unsigned int event) {
    if (event != PartsBase::kTouchUpInside || getIsMovePage()) return;
    // Set before the callback, so that a second tap, a cancel or a count step is ignored from here
    // on. It is not cleared in this class.
    setIsMovePage(true);
    playSE("11001");
    // The last statement on purpose of order: the opener's callback may close the popup, so no
    // member is touched after it.
    if (callbackOnOk) callbackOnOk(this);
}

void ReleaseConfirmationPopup::onClickedCancel(engine::Ref*, unsigned int event) {
    if (event != PartsBase::kTouchUpInside || getIsMovePage()) return;
    setIsMovePage(true);
    playSE("11002");
    if (callbackOnCancel) callbackOnCancel(this);
}

void ReleaseConfirmationPopup::keyBackClicked() {
    // The touch-up event is passed because onClickedCancel drops any other; the back key thus gets
    // the same guard, sound and callback as the button.
    onClickedCancel(nullptr, PartsBase::kTouchUpInside);
}

// --- the result of one reward ---

JewelExchangeResultPopup* JewelExchangeResultPopup::createPopup() {
    return prepare<JewelExchangeResultPopup>(kLayout, "JewelExchangeResultPopup");
}

bool JewelExchangeResultPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                         engine::Node* node) {
    if (PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node)) return true;
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CCControlHandler JewelExchangeResultPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                     const char* name) {
    static constexpr handlertable::Button<JewelExchangeResultPopup> kButtons[] = {
        {"onClickedOk", &JewelExchangeResultPopup::onClickedOk},
    };
    if (target == this) {
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

// Turns a reward map into a type, an id and an amount. The table is searched in its own order, so
// when a map holds several of the keys the earliest row wins. A map with none of them gives a
// Reward of zeros.
JewelExchangeResultPopup::Reward JewelExchangeResultPopup::rewardOf(const engine::ValueMap& m, int n) {
    using R = PartsBaseReader;
    const std::int64_t num = R::getDataLL(m, "num");
    // idFromKey says that the key's value is the object's id; otherwise the id is 0 and only the
    // key's presence counts. timesNum multiplies the exchanges by "num": itemId 12 with num 5 and
    // n = 3 gives type 2, id 12, amount 15, while a cardId with n = 3 gives 3 whatever num says.
    const struct {
        const char* key;
        int type;
        bool idFromKey, timesNum;
    } keys[] = {{"itemId", 2, true, true},
                {"cardId", 1, true, false},
                {"gold", 3, false, true},
                {"gachaPoint", 9, false, true},
                {"orb", 7, false, true},
                {"princeStyleId", 15, true, false},
                {"memoryPieceId", 16, true, false},
                {"dearnessPoint", 22, false, true},
                {"hideoutClothesGroupId", 26, true, true}};
    for (const auto& k : keys) {
        if (!m.count(k.key)) continue;
        return Reward{k.type, k.idFromKey ? R::getDataLL(m, k.key) : 0,
                      // Clamped: a reply's count times the exchanges could overflow 64 bits.
                      k.timesNum ? saturate::mul<std::int64_t>(n, num) : n};
    }
    return Reward{};
}

void JewelExchangeResultPopup::setDispInfo(const engine::ValueMap& reward, int n) {
    const Reward r = rewardOf(reward, n);
    const std::string file =
        r.objectType == 7
            ? kOrbImage
            : PelmoraResourceUtil::getObjectImagePath(static_cast<GameObjectType>(r.objectType), r.objectId);
    // Hidden first and shown again only for type 15 whose picture has loaded, so the label does
    // not stand over a picture that failed.
    setNodeVisible("imgLabStyle", false);
    if (fillBox(dynamic_cast<engine::Sprite*>(getObject("_imgItem")), file))
        setNodeVisible("imgLabStyle", r.objectType == 15);
    setText("_txtItem", PelmoraResourceUtil::createItemNameAndCountString(
                            static_cast<GameObjectType>(r.objectType), r.amount, r.objectId, "", false));
}

void JewelExchangeResultPopup::onClickedOk(engine::Ref*, unsigned int) {
    // The event is not looked at here. The flag alone makes sure the callback runs once, whether
    // the button or the back key comes first.
    if (getIsMovePage()) return;
    setIsMovePage(true);
    if (callbackOnOk) callbackOnOk(this);
}

void JewelExchangeResultPopup::keyBackClicked() {
    onClickedOk(nullptr, PartsBase::kTouchUpInside);
}

// --- a set's list ---

bool JewelExchangeSetListPopup::bindListMember(const char* name, engine::Node* node, const char* titleMember,
                                               const char* source) {
    // A std::string must not be built from a null pointer, so a null name becomes empty text
    // first.
    const std::string n = name ? name : "";
    // The comma makes the answer true even if keep() reported a wrong node: the name has been
    // recognised, and the popup base is not asked about it again.
    if (n == titleMember) return keep(title, node, source, __LINE__), true;
    if (n == "img_item") return keep(picture, node, source, __LINE__), true;
    if (n == "node_scroll") {
        // Any node type will do here, so only a missing one is reported. buildList then leaves the
        // popup without a list.
        listArea = node;
        if (!node) layoutmembers::reportAssertion(source, __LINE__);
        return true;
    }
    return false;
}

// Unlike fillBox this sets no scale, so the sprite keeps the scale it already has. With an empty
// path or a picture that does not load, the sprite keeps what it was showing.
void JewelExchangeSetListPopup::showPicture(const std::string& parcelImage) {
    if (!picture) return;
    const std::string path = jewelrow::parcelImagePath(parcelImage, "JewelExchangeSetListPopup");
    if (engine::Texture2D* texture =
            path.empty() ? nullptr : engine::TextureCache::getInstance()->addImage(path)) {
        picture->setTexture(texture);
        const engine::Size size = texture->getContentSize();
        picture->setTextureRect(engine::Rect(0, 0, size.width, size.height));
    }
}

// The table is built from `lines` as they stand on entering. Lines set afterwards do not reload
// it.
void JewelExchangeSetListPopup::onEnter() {
    PelmoraPopupBase::onEnter();
    buildList();
}

// Runs at each entry and starts afresh: the old bar and list are removed, a new table is loaded,
// and a scroll bar is added only if the rows do not fit.
void JewelExchangeSetListPopup::buildList() {
    if (!listArea) return;
    const engine::Size size = listArea->getContentSize();
    // The bar is a plain pointer that scrollViewDidScroll tests. It is cleared before the new
    // table is made, so that a scroll report from that table cannot reach the removed bar.
    if (scrollBar) {
        scrollBar->removeAllChildren();
        scrollBar->removeFromParentAndCleanup(true);
        scrollBar = nullptr;
    }
    listArea->removeAllChildren();
    list = PelmoraTableView::create(this, size);
    list->setDirection(engine::ScrollView::Direction::VERTICAL);
    list->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    list->setDelegate(this);
    list->setBounceable(true);
    listArea->addChild(list);
    list->reloadData();
    // Read after reloadData, since the offset depends on the height of the rows. It is below 0
    // when the rows are taller than the area: with an area 105 high, five rows of 21 just fit,
    // while six need 126 and start at -21.
    if (list->getContentOffset().y < 0) {
        scrollBar = SpriteBuilderScrollBar::createFromFile();
        // Without a bar the list stays as it is and can still be scrolled.
        if (!scrollBar) return;
        listArea->addChild(scrollBar);
        scrollBar->init(list, 0);
        scrollBar->setPosition(
            engine::Vec2(list->getPositionX() + list->getContentSize().width - 5, list->getPositionY()));
    } else {
        list->setBounceable(false);
    }
}

engine::Size JewelExchangeSetListPopup::tableCellSizeForIndex(engine::TableView*, ssize_t) {
    return engine::Size(kRowWidth, kRowHeight);
}

ssize_t JewelExchangeSetListPopup::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<ssize_t>(lines.size());
}

// Gives a cell for one line, reusing one that has scrolled out of view when there is one. A reused
// cell still shows its former line until setDispData overwrites it below.
engine::TableViewCell* JewelExchangeSetListPopup::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    engine::TableViewCell* cell = table->dequeueCell();
    auto* row = cell ? dynamic_cast<JewelExchangeSetContentCell*>(cell->getChildByTag(kRowTag)) : nullptr;
    if (!cell || !row) {
        cell = engine::TableViewCell::create();
        row = JewelExchangeSetContentCell::createNode();
        // A row layout that fails to load yields an empty cell, so the table still gets a cell to
        // place.
        if (!row) return cell;
        row->setAnchorPoint(engine::Vec2(0.5f, 0));
        // The tag is how a recycled cell's row is found again above; without it each reuse would
        // build a new cell and row.
        row->setTag(kRowTag);
        cell->addChild(row);
    }
    // An index past the lines is a fault of the list: an empty row rather than a crash.
    if (idx >= 0 && static_cast<std::size_t>(idx) < lines.size())
        row->setDispData(lines[static_cast<std::size_t>(idx)]);
    return cell;
}

void JewelExchangeSetListPopup::scrollViewDidScroll(engine::ScrollView* view) {
    // The table can scroll before the bar exists, as while it is loaded, or have no bar at all
    // because its rows fit.
    if (scrollBar) scrollBar->scrollViewDidScroll(view);
}

// --- a set's contents ---

JewelExchangeSetInfoPopup* JewelExchangeSetInfoPopup::createPopup() {
    return prepare<JewelExchangeSetInfoPopup>(kLayout, "JewelExchangeSetInfoPopup");
}

bool JewelExchangeSetInfoPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                          engine::Node* node) {
    // The list's own members are tried first, with this layout's name for the title; the rest go
    // to the popup base.
    if (target == this && bindListMember(name, node, "txt_title",
                                         "Classes/pelmora/parts/jewelExchange/JewelExchangeSetInfoPopup"))
        return true;
    return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler JewelExchangeSetInfoPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                      const char* name) {
    static constexpr handlertable::Button<JewelExchangeSetInfoPopup> kButtons[] = {
        {"onClickedBackBtn", &JewelExchangeSetInfoPopup::onClickedBackBtn},
    };
    if (target == this) {
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

// Has to run after the layout is loaded, which binds the title and picture, and before the popup
// enters the scene, where the list is built from `lines`.
void JewelExchangeSetInfoPopup::setDispInfo(const JewelExchangePrize& prize) {
    if (title) title->setString(prize.parcelName);
    showPicture(prize.parcelImage);
    std::vector<JewelExchangeSetSummaryInfo> entries;
    for (const JewelExchangePrizeDetail& detail : prize.prizeDetailDtoList) {
        JewelExchangeSetSummaryInfo info;
        // Fills the entry from the detail first; the name and unit below are then set on top of
        // it.
        info.setupFromPrizeDetail(detail);
        const int type = static_cast<int>(detail.objectType);
        info.name =
            PelmoraResourceUtil::getObjectName(static_cast<GameObjectType>(type), detail.objectId, true);
        info.unit =
            PelmoraResourceUtil::getObjectUnit(static_cast<GameObjectType>(type), detail.objectId, true);
        entries.push_back(info);
    }
    // The entries are handed over by move and not used again; the summary that comes back is what
    // the table shows, so its rows need not match the details one for one.
    lines = ConfigJewelExchangeExchange::execSummaryList(std::move(entries));
}

// A touch that ends outside the frame closes the popup like the back button. The shared base
// ignores touches, so the set result stays open in that case.
void JewelExchangeSetInfoPopup::onTouchEnded(engine::Touch* touch, engine::Event*) {
    if (isTouchedOutOfFrame(touch) && callbackOnClose) callbackOnClose(this);
}

void JewelExchangeSetInfoPopup::onClickedBackBtn(engine::Ref*, unsigned int) {
    if (callbackOnClose) callbackOnClose(this);
}

void JewelExchangeSetInfoPopup::keyBackClicked() {
    if (callbackOnClose) callbackOnClose(this);
}

// --- a set's result ---

JewelExchangeSetResultPopup* JewelExchangeSetResultPopup::createPopup() {
    return prepare<JewelExchangeSetResultPopup>(kLayout, "JewelExchangeSetResultPopup");
}

bool JewelExchangeSetResultPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                            engine::Node* node) {
    if (target == this && bindListMember(name, node, "set_txt",
                                         "Classes/pelmora/parts/jewelExchange/JewelExchangeSetResultPopup"))
        return true;
    return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler JewelExchangeSetResultPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                        const char* name) {
    static constexpr handlertable::Button<JewelExchangeSetResultPopup> kButtons[] = {
        {"onClickedOk", &JewelExchangeSetResultPopup::onClickedOk},
    };
    if (target == this) {
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

// Takes no argument: the name, the count, the picture and the lines come from the exchange
// singleton, which has to hold the finished exchange by then. As with the set's contents, call it
// between loading the layout and entering the scene.
void JewelExchangeSetResultPopup::setDispInfo() {
    ConfigJewelExchangeExchange* exchange = ConfigJewelExchangeExchange::getInstance();
    if (title)
        title->setString(
            PelmoraFormat::format(lang("02122"), exchange->getParcelName(), exchange->getExchangeCount()));
    showPicture(exchange->getParcelImage());
    lines = exchange->getResultList();
}

void JewelExchangeSetResultPopup::onClickedOk(engine::Ref*, unsigned int) {
    if (callbackOnOk) callbackOnOk(this);
}

void JewelExchangeSetResultPopup::keyBackClicked() {
    // There is nothing left to cancel after the exchange, so the back key does the same as OK.
    if (callbackOnOk) callbackOnOk(this);
}
