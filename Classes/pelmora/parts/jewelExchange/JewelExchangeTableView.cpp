/*
 * Feeds a top-down table with prize rows and keeps a scroll bar in step with it. create measures
 * the cell layouts first; after that the table asks for row count, heights and rows, which come
 * from dispData, and kindOf picks the layout for both the height and the cell so that the two
 * agree. Taps travel from a cell through the list's stored callbacks to whoever set them. After
 * new data and a reload, setupScrollBar has to be called, as it decides from the current offset
 * whether a bar is needed.
 */
#include "Classes/pelmora/parts/jewelExchange/JewelExchangeTableView.h"

#include <algorithm>

#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/logic/MemopiLogic.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/jewelExchange/JewelExchangeCells.h"
#include "Classes/pelmora/parts/jewelExchange/JewelNecessary.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/base/Log.h"
#include "engine/ui/TableViewCell.h"

namespace {
constexpr int kNoCellType = 32;
constexpr const char* kCellNodeName = "JewellCellNode";
} // namespace

const char* const JewelExchangeTableView::kLayouts[kKindCount] = {
    JewelExchangeItemCell::kLayout,   JewelExchangeRingCell::kLayout,       JewelExchangeOtherCell::kLayout,
    JewelExchangeMemopiCell::kLayout, JewelExchangeMemopiCell::kIconLayout, JewelExchangeStyleCell::kLayout,
};

JewelExchangeTableView* JewelExchangeTableView::create(const engine::Size& viewSize) {
    auto* list = new JewelExchangeTableView();
    // The sizes have to be there before the list becomes its own data source, because the row
    // heights are read from them.
    list->calcCellSize();
    list->PelmoraTableView::setDelegate(&list->scrollDelegate);
    if (!list->initWithViewSize(viewSize, nullptr)) {
        // Not yet autoreleased at this point, so a failed list is deleted directly.
        delete list;
        return nullptr;
    }
    list->autorelease();
    list->setDataSource(list);
    list->finishLayout(list);
    list->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    return list;
}

JewelExchangeTableView::~JewelExchangeTableView() {
    // The callback captures this list, so it is dropped before the list's members go.
    scrollDelegate.setCallbackOnDidScroll(nullptr);
}

void JewelExchangeTableView::calcCellSize() {
    // Each kind owns two neighbouring slots, released first and unreleased second: kMemopiLarge
    // (3) fills slots 6 and 7.
    for (int kind = 0; kind < kKindCount; ++kind) {
        engine::RefPtr<engine::Node> measured(PartsBase::loadUI(kLayouts[kind]));
        auto* cell = dynamic_cast<JewelExchangeCellBase*>(measured.get());
        if (!cell) {
            engine::log(engine::LogLevel::Warn, "JewelExchangeTableView: %s gives no prize cell",
                        kLayouts[kind]);
            // Both slots of this kind keep their default size, and the other kinds are still
            // measured.
            continue;
        }
        cellSizes[static_cast<std::size_t>(2 * kind)] = cell->getNodeContentSize("_sizeReleased");
        cellSizes[static_cast<std::size_t>(2 * kind + 1)] = cell->getNodeContentSize("_sizeUnreleased");
    }
}

JewelExchangeTableView::Kind JewelExchangeTableView::kindOf(const JewelExchangePrize& prize) {
    // A parcel counts as an item whatever it holds. Without one, the first reward alone decides
    // the kind, so the list must not be empty when front() is read below.
    if (!prize.parcelName.empty() || prize.prizeDetailDtoList.empty()) return kItem;
    const JewelExchangePrizeDetail& first = prize.prizeDetailDtoList.front();
    switch (static_cast<int>(first.objectType)) {
    case 1:
        return MCardDao::selectById(first.objectId).enhanceType != 0 ? kOtherCard : kPrince;
    case 15:
        return kStyle;
    case 16: {
        const MMemoryPiece piece = MMemoryPieceDao::selectById(first.objectId);
        if (MemopiLogic::isMaterial(piece)) return kItem;
        // A rarity of 4 or more takes the large layout, 3 or less the icon one; materials have
        // already left as plain items.
        return piece.rare > 3 ? kMemopiLarge : kMemopiIcon;
    }
    default:
        return kItem;
    }
}

engine::Size JewelExchangeTableView::cellSizeOf(const JewelExchangePrize& prize) const {
    // Has to match the slot order of calcCellSize. A status of 0 gives 1, the unreleased slot, so
    // a kStyle prize (5) with status 0 reads slot 2 * 5 + 1 = 11, the last one, and with another
    // status slot 10.
    return cellSizes[static_cast<std::size_t>(2 * kindOf(prize) +
                                              getItemReleaseCellTypeBy(prize.changeableStatus))];
}

JewelExchangeCellBase* JewelExchangeTableView::createCell(const JewelExchangePrize& prize) {
    // A parcel name overrides the reward check, so a parcel gets a cell even when its first reward
    // has the type without one. The empty test comes before front(), which needs an element.
    if (prize.parcelName.empty() &&
        (prize.prizeDetailDtoList.empty() ||
         static_cast<int>(prize.prizeDetailDtoList.front().objectType) == kNoCellType))
        return nullptr;
    const char* layout = kLayouts[kindOf(prize)];
    auto* cell = dynamic_cast<JewelExchangeCellBase*>(PartsBase::loadUI(layout));
    if (!cell) {
        engine::log(engine::LogLevel::Error, "JewelExchangeTableView: %s gives no prize cell", layout);
        return nullptr;
    }
    cell->setPrizeData(prize);
    cell->setupDispInfo();
    cell->setTableView(this);
    // The list's callbacks are read at the tap, so ones set later still reach the screen.
    auto forward = [this](CellCallback JewelExchangeTableView::*member) {
        return [this, member](JewelExchangeCellBase* c) {
            if (const CellCallback& f = this->*member) f(c);
        };
    };
    cell->setCallbackOnExchange(forward(&JewelExchangeTableView::callbackOnExchange));
    cell->setCallbackOnPrinceDetail(forward(&JewelExchangeTableView::callbackOnPrinceDetail));
    cell->setCallbackOnMemopiDetail(forward(&JewelExchangeTableView::callbackOnMemopiDetail));
    cell->setCallbackOnPrinceProfile(forward(&JewelExchangeTableView::callbackOnPrinceProfile));
    cell->setCallbackOnSetInfo(forward(&JewelExchangeTableView::callbackOnSetInfo));
    cell->setCallbackOnVoice(forward(&JewelExchangeTableView::callbackOnVoice));
    // Written out because it passes a JewelNecessary, while forward only fits callbacks that take
    // a cell.
    cell->setCallbackOnJewelIcon([this](JewelNecessary* n) {
        if (callbackOnJewelIcon) callbackOnJewelIcon(n);
    });
    return cell;
}

engine::Size JewelExchangeTableView::tableCellSizeForIndex(engine::TableView*, ssize_t idx) {
    // An index outside the current prizes gets no height, and tableCellAtIndex gives such an index
    // an empty row.
    if (idx < 0 || static_cast<std::size_t>(idx) >= dispData.prizeList.size()) return engine::Size::ZERO;
    return cellSizeOf(dispData.prizeList[static_cast<std::size_t>(idx)]);
}

ssize_t JewelExchangeTableView::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<ssize_t>(dispData.prizeList.size());
}

engine::TableViewCell* JewelExchangeTableView::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    // Only the outer row is reused. The prize cell inside is found by its node name, taken out and
    // built anew, so nothing of the former prize is left in a recycled row.
    engine::TableViewCell* row = table->dequeueCell();
    if (row) {
        if (engine::Node* old = row->getChildByName(kCellNodeName)) {
            // Alive until the end of the frame: a tap may still be running in it.
            old->retain();
            old->autorelease();
            old->removeFromParent();
        }
    } else {
        row = engine::TableViewCell::create();
    }
    if (idx < 0 || static_cast<std::size_t>(idx) >= dispData.prizeList.size()) return row;
    JewelExchangeCellBase* cell = createCell(dispData.prizeList[static_cast<std::size_t>(idx)]);
    // The row stays in the table without content, since the row count covers every prize; its
    // height is still that of kindOf.
    if (!cell) return row;
    cell->setName(kCellNodeName);
    row->addChild(cell);
    return row;
}

void JewelExchangeTableView::removeScrollBar() {
    if (!scrollBar) return;
    // Cut first, so that no scroll event reaches the bar while it is taken apart. The pointer is
    // cleared at the end because the other methods test it to see whether there is a bar.
    scrollDelegate.setCallbackOnDidScroll(nullptr);
    scrollBar->removeAllChildren();
    scrollBar->removeFromParentAndCleanup(true);
    scrollBar = nullptr;
}

void JewelExchangeTableView::setupScrollBar(float position) {
    // The offset is negative while the content reaches below the view with its top in sight, which
    // is why this has to run right after a reload: a list already scrolled to its bottom has
    // offset 0 and would lose its bar.
    if (getContentOffset().y < 0) {
        // A list without a parent, or a bar file that gives no bar, would be a null
        // dereference here: the list then goes without its bar.
        if (!scrollBar && getParent()) {
            scrollBar = SpriteBuilderScrollBar::createFromFile();
            if (scrollBar)
                getParent()->addChild(scrollBar);
            else
                engine::log(engine::LogLevel::Error,
                            "JewelExchangeTableView: the scroll bar file gives no bar");
        }
        if (scrollBar) {
            // A bar left from an earlier call is kept and only fitted again to the new content and
            // position.
            scrollBar->init(this, 0);
            scrollBar->setPosition(engine::Vec2(getPositionX() + getContentSize().width, getPositionY()));
            scrollDelegate.setCallbackOnDidScroll([this](engine::ScrollView*) {
                if (scrollBar) scrollBar->scrollViewDidScroll(this);
            });
            // The bar hangs on the list's parent and does not follow the list's visibility by
            // itself, so a hidden list must hide it here and in setVisible.
            scrollBar->setVisible(isVisible());
        }
    } else {
        removeScrollBar();
    }
    // Offset 0 shows the bottom of the content and -d its top. With content 500 and view 300, d is
    // 200: position 50 gives -150, and position 250 is held at 0, the bottom. Content of 200 gives
    // d = -100 and an offset of 100, which lifts the short list to the top of the view.
    const float d = getContentSize().height - getViewSize().height;
    if (d < 0)
        setContentOffset(engine::Vec2(0, -d), false);
    else
        setContentOffset(engine::Vec2(0, -std::max(d - position, 0.0f)), false);
}

void JewelExchangeTableView::setVisible(bool visible) {
    PelmoraTableView::setVisible(visible);
    if (scrollBar) scrollBar->setVisible(visible);
}
