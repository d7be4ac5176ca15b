#pragma once
// One page of the archive's prince grid: twenty fixed slots, each an item with a card's
// small picture and name; a touch on an item reports its card id to the page's owner.
#include <cstdint>
#include <functional>
#include <vector>

#include "Classes/pelmora/parts/common/PartsBase.h"

class ArchivePrinceSelectPageItem : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/archive/top/ArchivePrinceSelectPageItem";
    using Callback = std::function<void(long)>;

    static ArchivePrinceSelectPageItem* create();
    static ArchivePrinceSelectPageItem* createFromFile();
    const char* getTypeName() const override { return "ArchivePrinceSelectPageItem"; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void btnEvent(engine::Ref* sender, unsigned int event) override;

    void setDispInfo(long cardId);
    void setCallbackOnClicked(const Callback& callback) { _onClicked = callback; }
    long getCardId() const { return _cardId; }

    // The horizontal scale that fits a name of that width at scale 1 into the slot;
    // 0 keeps the layout's scale.
    static float nameScaleFor(float width);

private:
    long _cardId = 0;
    Callback _onClicked;
    float _layoutNameScaleX = -1.f; // the name's scale as the layout set it; read at the first fill
};

class ArchivePrinceSelectPage : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/archive/top/ArchivePrinceSelectPage";
    static constexpr int kSlotCount = 20;
    using Callback = std::function<void(long)>;

    static ArchivePrinceSelectPage* create();
    const char* getTypeName() const override { return "ArchivePrinceSelectPage"; }

    // Slots past the list are hidden; ids past the twentieth are ignored.
    void setCardInfo(const std::vector<long>& cardIds);
    void setCallbackOnClicked(const Callback& callback) { _onClicked = callback; }
    ArchivePrinceSelectPageItem* getItem(int slot) const;

private:
    Callback _onClicked;
};
