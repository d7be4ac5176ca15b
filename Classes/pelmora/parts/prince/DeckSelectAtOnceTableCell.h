#pragma once
// One deck page of the bulk deck editor: the deck's prince and memory-piece slots as
// thumbnails and its totals, with either kind in front. It draws what it is told and
// passes thumbnail taps up with the slot number; it keeps no deck of its own.
#include <cstdint>
#include <functional>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/math/Geometry.h"

class ImprovedPageView;
class LoopPageView;
class MemopiThumbnailViewItem;
class PrinceThumbnailViewItem;
class TUserCard;
class TUserDeck;
class TUserMemoryPiece;
struct DeckTotalStatus;
namespace engine {
class TableView;
}

class DeckSelectAtOnceTableCell : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/prince/DeckSelectAtOnceTableCell";
    using PrinceCallback = std::function<void(PrinceThumbnailViewItem*, int slotNo)>;
    using MemopiCallback = std::function<void(MemopiThumbnailViewItem*, int slotNo)>;

    static DeckSelectAtOnceTableCell* create();
    ~DeckSelectAtOnceTableCell() override;
    const char* getTypeName() const override { return "DeckSelectAtOnceTableCell"; }
    void onEnter() override;

    void setDispData(const TUserDeck& deck, ImprovedPageView* pageView);
    void setUpPrinceThumbnail();
    void setUpMemopiThumbnail();
    // The view pointers are not used.
    void setDispDataTuserCardAt(int slotNo, std::int64_t pickedUserCardId, const TUserCard& card,
                                const TUserDeck& deck, LoopPageView* pageView, engine::TableView* tableView);
    void setDispDataTUserMemoryPieceAt(int slotNo, std::int64_t pickedUserMemoryPieceId,
                                       const TUserMemoryPiece& piece, const TUserDeck& deck,
                                       LoopPageView* pageView, engine::TableView* tableView);
    void setNodeSelectVisible(int slotNo, bool visible, bool isPrince);
    void setNodePrinceVisible(int slotNo, bool visible);
    void resetDeckView();
    void recalcTotalStatus(const DeckTotalStatus& current, const DeckTotalStatus& reference);
    void changeView(bool isPrince);
    void runSequenceNamed(const char* name);
    void setPrinceTapCallback(PrinceCallback f) { _princeTapCallback = std::move(f); }
    void setPrinceLongTapCallback(PrinceCallback f) { _princeLongTapCallback = std::move(f); }
    void setMemopiTapCallback(MemopiCallback f) { _memopiTapCallback = std::move(f); }
    void setMemopiLongTapCallback(MemopiCallback f) { _memopiLongTapCallback = std::move(f); }
    void setLayerTouchEnable(bool enable) { _layerTouchEnable = enable; }
    bool isLayerTouchEnable() const { return _layerTouchEnable; }

private:
    static int slotCount();
    PrinceThumbnailViewItem* getPrinceThumbnail(int slotNo) const;
    MemopiThumbnailViewItem* getMemopiThumbnail(int slotNo) const;

    bool _layerTouchEnable = true;
    PrinceCallback _princeLongTapCallback;
    PrinceCallback _princeTapCallback;
    MemopiCallback _memopiLongTapCallback;
    MemopiCallback _memopiTapCallback;
    engine::Vec2 _princeNodePosition;
    engine::Vec2 _memopiNodePosition;
    ImprovedPageView* _pageView = nullptr;                       // the pager's, not owned
    engine::LayoutAnimationManager* _animationManager = nullptr; // the layout's, not owned
};
