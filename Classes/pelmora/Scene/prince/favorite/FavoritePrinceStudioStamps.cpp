// The studio's stamp catalogue, and the unlocking of stamps, frames and backgrounds with an
// owned item: one flow, three members that differ in their tables, texts and paths.
#include <algorithm>

#include "Classes/pelmora/Config/ConfigCommonSimpleApi.h"
#include "Classes/pelmora/Config/RefusalScreens.h"
#include "Classes/pelmora/Scene/prince/favorite/FavoritePrinceStudioLayer.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/MPhotoBackgroundDao.h"
#include "Classes/pelmora/data/MPhotoForegroundDao.h"
#include "Classes/pelmora/data/MPhotoStampDao.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/TPhotoBackgroundDao.h"
#include "Classes/pelmora/data/TPhotoForegroundDao.h"
#include "Classes/pelmora/data/TPhotoStampDao.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/parts/common/CommonConfirmPopup.h"
#include "Classes/pelmora/parts/common/CommonDoubleButtonPopup.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/common/ThumbnailView.h"
#include "Classes/pelmora/parts/common/ThumbnailViewItem.h"
#include "Classes/pelmora/parts/prince/ClickEventNode.h"
#include "Classes/pelmora/parts/prince/favorite/FavoritePrinceStudioBackgroundTableView.h"
#include "Classes/pelmora/parts/prince/favorite/FavoritePrinceStudioForegroundTableView.h"
#include "Classes/pelmora/parts/prince/favorite/FavoritePrinceStudioStamp.h"
#include "Classes/pelmora/parts/prince/favorite/FavoritePrinceStudioStampItem.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/network/PayingSend.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"

namespace {
void play(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}
using cnlang::lang;
// The account id keys the lookups of this account's opened stamps and of its owned items, so both
// must use this same value.
std::int64_t accountId() {
    return static_cast<std::int64_t>(PlatformUtils::getAccountId<long long>());
}
// Sale periods and item validity are compared with the synced time, not with the device's own
// clock.
std::int64_t now() {
    return TimeSyncLogic::getInstance()->getSyncedUnixTime();
}

// The row count and the cell index are both worked out from this number, so the two stay in step
// when it changes.
constexpr int kCatalogueColumns = 2;
constexpr int kCatalogueGap = 5;
const engine::Size kCatalogueCell(65, 70);
// One below the largest int and above kLoadingZOrder (2147483644), so the unlock popups are
// ordered in front of anything at that level.
constexpr int kPopupZOrder = 2147483646;
} // namespace

// The initialisers go by position, and the text ids are not in numeric order: the fourth is the
// confirmation (03116) and the fifth the not-enough message (03115). The null button id makes
// showUnlockConfirm use a plain "OK". storeUnlock recognises this object by its address, so pass
// it on by reference or pointer, never as a copy.
const FavoritePrinceStudioLayer::UnlockMember FavoritePrinceStudioLayer::kStampUnlock = {
    "ccbi/parts/prince/favorite/StampReleasePopup",
    "03113",
    "03114",
    "03116",
    "03115",
    nullptr,
    "photoStampId",
    "card/favorite-prince/openStamp",
    true};
// Frames and backgrounds share the popup layout and all the texts; only the parameter key and the
// path differ. Here the icons keep their places whatever the length of the item name.
const FavoritePrinceStudioLayer::UnlockMember FavoritePrinceStudioLayer::kForegroundUnlock = {
    "ccbi/parts/prince/favorite/BackgroundReleasePopup",
    "01019",
    "01020",
    "01023",
    "01022",
    "10001",
    "photoForegroundId",
    "card/favorite-prince/openForeground",
    false};
// storeUnlock has no address test for this member: it is what remains once the stamp and frame
// members are ruled out. A fourth member would therefore need a test of its own there, or its
// reply would be read as a background.
const FavoritePrinceStudioLayer::UnlockMember FavoritePrinceStudioLayer::kBackgroundUnlock = {
    "ccbi/parts/prince/favorite/BackgroundReleasePopup",
    "01019",
    "01020",
    "01023",
    "01022",
    "10001",
    "photoBackgroundId",
    "card/favorite-prince/openBackground",
    false};

namespace {
// A refused unlock shows the screen's own popup.
[[maybe_unused]] const bool kUnlockRefusalsRead = refusalscreens::add(
    {FavoritePrinceStudioLayer::kStampUnlock.path, FavoritePrinceStudioLayer::kForegroundUnlock.path,
     FavoritePrinceStudioLayer::kBackgroundUnlock.path});
} // namespace

// ---- the catalogue

void FavoritePrinceStudioLayer::onClickedStampButton(engine::Ref*, unsigned int) {
    // Ignored while the camera is busy or a menu is sliding, and when the stamp menu is already
    // the current one.
    if (!isTouchable() || currentMenuType == MenuType::Stamp) return;
    play("11001");
    changeLayout(MenuType::Stamp);
    // The list and the grid are built on the first opening and kept. Later openings only redraw
    // the cells from the same entries, so a change of state, such as an unlock, has to be written
    // into stampDataList itself.
    if (stampThumbnailView) {
        stampThumbnailView->reloadData();
        return;
    }
    if (!getObject("img_stampListViewBg")) return;
    // The list comes first: setupStampTableView makes no grid from an empty list. In that case
    // stampThumbnailView stays null and the next opening builds the list again.
    createStampDataList();
    setupStampTableView();
}

// Builds the catalogue from the stamp table in three steps: keep the rows on offer now, sort them
// by seq, and turn each into a display entry. The time is read once, so the filter and the
// remaining seconds agree with each other.
void FavoritePrinceStudioLayer::createStampDataList() {
    stampDataList.clear();
    const std::int64_t at = now();
    std::vector<MPhotoStamp> rows;
    auto [it, end] = MPhotoStampDao::selectAll();
    for (; it != end; ++it) {
        const MPhotoStamp& row = it->second;
        const std::string start = row.startDate;
        const std::string finish = row.endDate;
        // An empty date means no bound on that side. Both bounds are inclusive: a stamp is still
        // listed in the very second of its end date.
        if (!start.empty() && DateUtil::timeValueOf(start) > at) continue;
        if (!finish.empty() && DateUtil::timeValueOf(finish) < at) continue;
        rows.push_back(row);
    }
    std::sort(rows.begin(), rows.end(),
              [](const MPhotoStamp& a, const MPhotoStamp& b) { return a.seq < b.seq; });
    for (const MPhotoStamp& row : rows) {
        auto entry = std::make_shared<FavoritePrinceStudioStampItemData>();
        entry->stampId = row.photoStampId;
        entry->imagePath = PelmoraResourceUtil::getPhotoStampPath(row.photoStampId, 0);
        const std::string finish = row.endDate;
        // Zero stands for a stamp without an end date. For the others the filter above has dropped
        // rows already past, so the value cannot be negative: an end at 1000 seen at 400 gives
        // 600.
        entry->remainSeconds = finish.empty() ? 0 : DateUtil::timeValueOf(finish) - at;
        // Only open type 1 needs unlocking, and only until the account has its own row for the
        // stamp. Stamps of other open types are usable at once.
        entry->isLocked = row.stampOpenType == 1 && !TPhotoStampDao::isById(accountId(), row.photoStampId);
        stampDataList.push_back(std::move(entry));
    }
}

// Describes the grid through callbacks, which the view asks for its size, its cells and their
// contents. They read stampDataList through the studio at the time of the call, so the list must
// outlive the view.
void FavoritePrinceStudioLayer::setupStampTableView() {
    engine::Node* area = getObject("node_stamp_listView");
    if (!area || stampDataList.empty()) return;
    ThumbnailViewDelegate* delegate = ThumbnailViewDelegate::create();
    delegate->columnNum = [] { return kCatalogueColumns; };
    // Rounds up so that an odd last stamp still gets a row: 5 stamps give 6 / 2 = 3 rows, 4 stamps
    // give 5 / 2 = 2. The added 1 is the column count less one and fits two columns only.
    delegate->rowNum = [this] { return static_cast<int>((stampDataList.size() + 1) / kCatalogueColumns); };
    delegate->cellSize = [](int) { return kCatalogueCell; };
    delegate->viewSize = [area] { return area->getContentSize(); };
    delegate->onTableViewCreated = [area](PelmoraTableView* table) {
        area->addChild(table);
        // Every touch on the grid reaches its table, whatever lies over it.
        if (ClickEventNode* click = ClickEventNode::create()) {
            click->setTableView(table);
            click->setContentSize(table->getContentSize());
            area->addChild(click);
        }
    };
    // Creation only builds the cell and sets its column position; the stamp it shows is filled in
    // by updateItem.
    delegate->createItem = [this](ThumbnailView* view, int column, int row) {
        return createStampTableViewItem(view, column, row);
    };
    delegate->updateItem = [this](ThumbnailView*, ThumbnailViewItem* item, int column, int row) {
        auto* cell = dynamic_cast<FavoritePrinceStudioStampItem*>(item);
        if (!cell) return;
        // Entries run left to right, then down: column 1 of row 2 is index 5. With 5 stamps that
        // index is past the end, so the cell is hidden instead of being given data.
        const std::size_t index = static_cast<std::size_t>(column + row * kCatalogueColumns);
        cell->setVisible(index < stampDataList.size());
        if (index < stampDataList.size()) cell->setData(stampDataList[index]);
    };
    stampThumbnailView.reset(ThumbnailView::create(delegate));
}

ThumbnailViewItem* FavoritePrinceStudioLayer::createStampTableViewItem(ThumbnailView* view, int column, int) {
    // The limit is read when the cell is made and captured by value, so its tap handler keeps that
    // number.
    const int limit = PelmoraAppConfig::getAsInt(APP_CONFIG_MAX_PHOTO_STAMP_NUM, 0);
    ThumbnailViewItemDelegate* delegate = ThumbnailViewItemDelegate::create();
    delegate->onTap = [this, view, limit](ThumbnailViewItem* item, int, int) { tapStamp(view, item, limit); };
    delegate->onLongTap = [](ThumbnailViewItem*, int, int) {};
    FavoritePrinceStudioStampItem* cell = FavoritePrinceStudioStampItem::createFromCcb(delegate);
    if (!cell) return nullptr;
    const float width = cell->getContentSize().width;
    // Sets the horizontal place only, with a gap before each column. For a cell 65 wide, column 0
    // starts at 5 and column 1 at 65 + 10 = 75.
    cell->setPositionX(static_cast<float>(column) * width + static_cast<float>((column + 1) * kCatalogueGap));
    return cell;
}

void FavoritePrinceStudioLayer::tapStamp(ThumbnailView* view, ThumbnailViewItem* item, int limit) {
    // Compared unsigned: a negative limit never blocks.
    if (stampInfos.size() >= static_cast<unsigned>(limit)) {
        play("11001");
        viewSingleButtonPopup(PelmoraFormat::format(lang("03108"), limit), "OK",
                              engine::CallFunc::create([this] {
                                  play("11001");
                                  hidePopup(false);
                              }),
                              "");
        return;
    }
    auto* cell = dynamic_cast<FavoritePrinceStudioStampItem*>(item);
    engine::Node* holder = getObject("node_stamp");
    // The table row is checked here because the locked branch reads it by id straight after. A
    // cell without data or a studio without its canvas node ends the tap silently.
    if (!cell || !cell->getData() || !holder || !MPhotoStampDao::isById(cell->getData()->stampId)) return;
    const int stampId = cell->getData()->stampId;
    if (cell->getData()->isLocked) {
        play("11001");
        showPopupOpenStamp(MPhotoStampDao::selectById(stampId));
        return;
    }
    // Stops the grid where it is before the loading display goes up.
    if (view) view->forceStopScrolling();
    play("11001");
    showLoadingConnect();
    // The stamp's resources have to be there before the node is built, so everything that touches
    // the canvas happens in the download's callback. Only the id is carried over, not the tapped
    // cell.
    ResourcePreloader* preloader = getResourcePreloader();
    preloader->registerPhotoStamp(stampId);
    preloader->download(
        [this, stampId] {
            // The canvas node is looked up again because this runs after the tap has returned. If
            // it or the stamp is missing, nothing is added, but the loading display is still taken
            // down at the end.
            engine::Node* canvas = getObject("node_stamp");
            FavoritePrinceStudioStamp* stamp = canvas ? createStamp(stampId) : nullptr;
            if (stamp) {
                // Stamp orders start at 1001. With two stamps placed the new one gets 2 + 1001 =
                // 1003 and lies in front of 1001 and 1002. The same number goes into the node and
                // into the StampInfo, which must agree.
                const int order = static_cast<int>(stampInfos.size()) + 1001;
                stamp->setLocalZOrder(order);
                canvas->addChild(stamp);
                StampInfo info;
                info.stamp = stamp;
                info.position = stamp->getPosition();
                info.rotation = stamp->getRotation();
                engine::Node* picture = stamp->getObject("img_stamp");
                // The scale belongs to the picture inside the stamp, not to the stamp node, whose
                // own scale would be the wrong one to record. The constant stands in when the
                // layout has no such picture.
                info.scale = picture ? picture->getScale() : kNewStampScale;
                info.stampId = stampId;
                info.order = order;
                stampInfos.push_back(info);
                // The stamp must already be in stampInfos, since selection goes by index; the last
                // index is the stamp just added.
                selectStamp(static_cast<int>(stampInfos.size()) - 1);
                multiTouchAllowed = true;
            }
            hideLoadingConnect();
        },
        false, true);
}

// ---- the unlock family

void FavoritePrinceStudioLayer::showPopupOpenStamp(const MPhotoStamp& row) {
    // The three openers only translate their table's row into the shared flow's arguments. The
    // picture path of a stamp comes from its id, that of a frame or background from the file name
    // in the row.
    showUnlockPopup(kStampUnlock, row.photoStampId, row.name,
                    PelmoraResourceUtil::getPhotoStampPath(row.photoStampId, 0), row.openItemId, row.cost);
}

void FavoritePrinceStudioLayer::showPopupOpenForeground(const MPhotoForeground& row) {
    showUnlockPopup(kForegroundUnlock, row.photoForegroundId, row.name,
                    getForegroundImagePath(std::string(row.imageFile)), row.openItemId, row.cost);
}

void FavoritePrinceStudioLayer::showPopupOpenBackground(const MPhotoBackground& row) {
    showUnlockPopup(kBackgroundUnlock, row.photoBackgroundId, row.name,
                    getBackgroundImagePath(std::string(row.imageFile)), row.openItemId, row.cost);
}

void FavoritePrinceStudioLayer::showPopupOpenStampConfirm(const MPhotoStamp& row, const std::string& itemName,
                                                          bool isEnough) {
    // Goes straight to the second step of the flow. The caller supplies the item name and whether
    // the account has enough, which showUnlockPopup otherwise works out itself.
    showUnlockConfirm(kStampUnlock, row.photoStampId, row.name, row.openItemId, row.cost, itemName, isEnough);
}

void FavoritePrinceStudioLayer::showPopupOpenForegroundConfirm(const MPhotoForeground& row,
                                                               const std::string& itemName, bool isEnough) {
    showUnlockConfirm(kForegroundUnlock, row.photoForegroundId, row.name, row.openItemId, row.cost, itemName,
                      isEnough);
}

void FavoritePrinceStudioLayer::showPopupOpenBackgroundConfirm(const MPhotoBackground& row,
                                                               const std::string& itemName, bool isEnough) {
    showUnlockConfirm(kBackgroundUnlock, row.photoBackgroundId, row.name, row.openItemId, row.cost, itemName,
                      isEnough);
}

// First step of an unlock: shows what is opened, the item it takes and the count before and after.
// Nothing is sent from here; the next button leads to showUnlockConfirm. Both ways out take the
// loading display down, so a caller may have it up while the popup is built.
void FavoritePrinceStudioLayer::showUnlockPopup(const UnlockMember& member, int id, const std::string& name,
                                                const std::string& image, std::int64_t itemId, int cost) {
    CommonDoubleButtonPopup* popup = CommonDoubleButtonPopup::createPopup(member.layout);
    if (!popup) {
        hideLoadingConnect();
        return;
    }
    popup->setText("_txtName", name);
    if (auto* sprite = dynamic_cast<engine::Sprite*>(popup->getObject("_itemSprite")))
        popup->setImg(sprite, image.c_str());
    const long long owned = TUserItemDao::selectById(accountId(), itemId).num;
    MItem item = MItemDao::selectById(itemId);
    // The period is checked only when both dates are set. Outside it the item is replaced by a
    // default record, so the texts below no longer carry its name; the owned count and the cost
    // are left as they were.
    if (!item.validStartDate.empty() && !item.validEndDate.empty()) {
        const std::int64_t at = now();
        if (at > DateUtil::timeValueOf(item.validEndDate) || at < DateUtil::timeValueOf(item.validStartDate))
            item = MItem();
    }
    const bool isEnough = owned >= cost;
    // Too few items only greys the button. Its callback is still set, and tapping it leads to the
    // not-enough message. With 3 owned and a cost of 5 the count after reads -2, shown in the
    // attention colour.
    if (!isEnough) {
        popup->setNodeColor("_buttonOk", PartsBaseObj::_color3BGray);
        popup->setNodeColor("_txtOk", PartsBaseObj::_color3BGray);
        popup->setTextColor("_txtRingAfter", PartsBaseObj::_color3BAttention);
    }
    popup->setText("_txtTitle", PelmoraFormat::format(lang(member.titleText), item.itemName));
    engine::Node* exchangeName = popup->getObject("_exchangeName");
    // The width has to be taken before the name is set, as the growth of the label is what moves
    // the icons.
    const float before = exchangeName ? exchangeName->getContentSize().width : 0;
    popup->setText("_exchangeName", item.itemName);
    if (member.recentreIcons && exchangeName) {
        // The icons stand on either side of the name. If the label grows from 80 to 120, each
        // moves outwards by 20, which keeps its distance to a centred text. A shorter name leaves
        // them where the layout put them.
        const float d = exchangeName->getContentSize().width - before;
        if (d > 0) {
            if (engine::Node* left = popup->getObject("_iconLeft"))
                left->setPositionX(left->getPositionX() - d / 2);
            if (engine::Node* right = popup->getObject("_iconRight"))
                right->setPositionX(right->getPositionX() + d / 2);
        }
    }
    popup->setText("_txtRingBefore", PelmoraFormat::format(lang(member.countText), owned));
    popup->setText("_txtRingAfter", PelmoraFormat::format(lang(member.countText), owned - cost));
    // The popup centres itself on the screen: its frame sits at the popup's origin, or the
    // buttons would lie half a screen up and right, past the edge in landscape.
    if (engine::Node* base = popup->getBase(); base && base != popup) base->setPosition(engine::Vec2::ZERO);
    // Copied out because the callback runs long after the local item record has gone. The member
    // is captured by reference, which holds because the three members are static.
    const std::string itemName = item.itemName;
    popup->setCallbackOnNext(
        [this, &member, id, name, itemId, cost, itemName, isEnough](CommonDoubleButtonPopup* shown) {
            showUnlockConfirm(member, id, name, itemId, cost, itemName, isEnough);
            shown->close();
        });
    popup->setCallbackOnClose([](CommonDoubleButtonPopup* shown) { shown->close(); });
    popup->setTag(kPopupTag);
    addChild(popup, kPopupZOrder);
    popup->open();
    hideLoadingConnect();
}

void FavoritePrinceStudioLayer::showUnlockConfirm(const UnlockMember& member, int id, const std::string& name,
                                                  std::int64_t itemId, int cost, const std::string& itemName,
                                                  bool isEnough) {
    // Second step: too few items ends in a message with nothing to send; otherwise the player is
    // asked once more, and only that popup's OK button reaches sendUnlock.
    if (!isEnough) {
        viewSingleButtonPopup(PelmoraFormat::format(lang(member.notEnoughText), itemName),
                              member.notEnoughButton ? lang(member.notEnoughButton) : std::string("OK"),
                              engine::CallFunc::create([this] {
                                  play("11002");
                                  hidePopup(false);
                              }),
                              "");
        return;
    }
    CommonConfirmPopup* confirm = CommonConfirmPopup::createFromFile();
    if (!confirm) return;
    confirm->setDispDataForOneItem(GameObjectType::Item, static_cast<long>(itemId), cost, name,
                                   lang(member.confirmText));
    // The result of sendUnlock is not looked at: the popup closes even when another unlock is
    // still on its way and this one was turned down.
    confirm->setCallbackOnOkButton([this, &member, id, confirm] {
        sendUnlock(member, id);
        confirm->close();
    });
    confirm->setCallbackOnCancelButton([confirm] {
        play("11002");
        confirm->close();
    });
    confirm->setTag(kPopupTag);
    addChild(confirm, kPopupZOrder);
    confirm->open();
}

bool FavoritePrinceStudioLayer::sendUnlock(const UnlockMember& member, int id) {
    // Items are spent: one unlock on its way at a time, and never sent again by itself.
    if (isUnlockSending) return false;
    // Raised before the request goes out and not lowered here or in storeUnlock. Whatever handles
    // the end of the request must clear it, on failure as well, or each later unlock returns
    // false.
    isUnlockSending = true;
    play("11001");
    showLoadingConnect();
    // The request is made on the first unlock and reused. A new object starts with one reference
    // and the RefPtr adds its own, so release gives back the first and leaves the RefPtr as the
    // owner.
    if (!openApi) {
        auto* api = new ConfigCommonSimpleApi();
        openApi = api;
        api->release();
    }
    openApi->setDelegate(this);
    // It spends the player's items: a lost reply is never sent again by the request layer.
    PayingSend::setPaying(openApi.get(), true);
    // The request object is kept for the visit: what an earlier unlock sent goes first.
    openApi->clearSendParam();
    // The three paths differ in the name of their single parameter, for example photoStampId for
    // stamps.
    openApi->addSendParam(member.parameterKey, engine::Value(id));
    const UnlockMember* sent = &member;
    // Set again for each send because the request object is shared: a callback left from a stamp
    // unlock would file a frame's reply as a stamp. The pointer stays valid because the members
    // are static.
    openApi->setCallback([this, sent](const engine::ValueMap& result) { storeUnlock(*sent, result); });
    openApi->sendTo(member.path, false, false);
    return true;
}

void FavoritePrinceStudioLayer::storeUnlock(const UnlockMember& member, const engine::ValueMap& result) {
    // An empty object counts as absent: read into a default record it would store a junk row
    // under id 0, for the item as for the photo rows.
    auto row = [&result](const char* key) -> const engine::ValueMap* {
        // A missing key, a value that is not a map and an empty map all give null, and the caller
        // then skips that store. The pointer leads into the reply itself and is good only as long
        // as the reply is.
        auto it = result.find(key);
        if (it == result.end() || it->second.getType() != engine::Value::Type::MAP ||
            it->second.asValueMap().empty())
            return nullptr;
        return &it->second.asValueMap();
    };
    // The item row is stored for all three members and before the photo row, so the owned count in
    // the next unlock popup reflects what was spent.
    if (const engine::ValueMap* item = row("tUserItem")) {
        TUserItem stored;
        stored.setup(*item);
        TUserItemDao::updateEntity(stored);
    }
    // Chosen by address, not by content. Each branch writes its own table, and a reply without the
    // expected photo row changes nothing there.
    if (&member == &kStampUnlock) {
        if (const engine::ValueMap* stamp = row("tPhotoStamp")) {
            TPhotoStamp stored;
            stored.setup(*stamp);
            TPhotoStampDao::updateEntity(stored);
            // The catalogue is not rebuilt during the visit, so the lock is lifted in the existing
            // entry as well as in the table. Without this the stamp would go on opening the unlock
            // popup.
            for (auto& entry : stampDataList)
                if (entry && entry->stampId == stored.photoStampId) entry->isLocked = false;
        }
    } else if (&member == &kForegroundUnlock) {
        if (const engine::ValueMap* frame = row("tPhotoForeground")) {
            TPhotoForeground stored;
            stored.setup(*frame);
            TPhotoForegroundDao::updateEntity(stored);
        }
    } else if (const engine::ValueMap* background = row("tPhotoBackground")) {
        TPhotoBackground stored;
        stored.setup(*background);
        TPhotoBackgroundDao::updateEntity(stored);
    }
}
