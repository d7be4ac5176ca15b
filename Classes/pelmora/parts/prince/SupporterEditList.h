#pragma once
// The seven attribute-support slots of one player: a row of prince thumbnails and a row of
// memory-piece thumbnails, one in front at full size and the other behind at half size.
// It shows what it is given and passes thumbnail taps to its owner with the slot number.
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/math/Geometry.h"

class ConfigSupporter;
class MemopiThumbnailViewItem;
class PrinceThumbnailViewItem;

class SupporterEditList : public PartsBase {
public:
    static constexpr int kSlotCount = 7;
    using PrinceCallback = std::function<void(PrinceThumbnailViewItem*, int slotNo)>;
    using MemopiCallback = std::function<void(MemopiThumbnailViewItem*, int slotNo)>;

    static SupporterEditList* create();
    ~SupporterEditList() override;
    const char* getTypeName() const override { return "SupporterEditList"; }

    // The player's own slots: one id per slot (0: empty); a shorter list leaves the rest empty.
    void setDispData(const std::vector<std::int64_t>& princeIds, const std::vector<std::int64_t>& memopiIds,
                     std::int64_t selectedPrinceId, std::int64_t selectedMemopiId);
    // Another player's supporters by slot index 0 to 6; missing slots show empty.
    void setDispData(const std::map<int, const ConfigSupporter*>& supportersBySlot);
    void changeView(bool isPrinceRowFront);
    void setNodeSelectVisible(int slotNumber, bool visible, bool isPrince);
    void setNodePrinceVisible(int slotNumber, bool visible);
    void setPrinceTapCallback(PrinceCallback callback) { _callbackOnPrinceTap = std::move(callback); }
    void setPrinceLongTapCallback(PrinceCallback callback) { _callbackOnPrinceLongTap = std::move(callback); }
    void setMemopiTapCallback(MemopiCallback callback) { _callbackOnMemopiTap = std::move(callback); }
    void setMemopiLongTapCallback(MemopiCallback callback) { _callbackOnMemopiLongTap = std::move(callback); }
    void setLayerTouchEnable(bool enable) { _isLayerTouchEnable = enable; }
    bool isLayerTouchEnable() const { return _isLayerTouchEnable; }
    void runSequenceNamed(const char* name);
    void setDefaultPosition();
    void onEnter() override;

    PrinceThumbnailViewItem* getPrinceThumbnail(int slotNumber) const;
    MemopiThumbnailViewItem* getMemopiThumbnail(int slotNumber) const;

private:
    void wireThumbnails();

    PrinceCallback _callbackOnPrinceLongTap;
    PrinceCallback _callbackOnPrinceTap;
    MemopiCallback _callbackOnMemopiLongTap;
    MemopiCallback _callbackOnMemopiTap;
    bool _isLayerTouchEnable = true;
    engine::Vec2 _frontPosition;
    engine::Vec2 _backPosition;
    engine::LayoutAnimationManager* _animationManager = nullptr; // the layout's, not owned
};
