#pragma once
// The confirmation of the princes chosen for a dream gacha: up to ten portraits with their
// rarity, nickname and name, and how many warnings the choice brings.
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/pelmora/parts/gacha/pickup/GachaAnswerPopup.h"

class Dream10ConfirmPopup : public GachaAnswerPopup {
public:
    static constexpr const char* kLayout = "ccbi/parts/gacha/PickupCustom/Dream10PrinceConfirmPopup";
    static constexpr int kSlots = 10;
    enum NodeType : int { NODE_THUMBNAIL = 0, NODE_NICKNAME = 1, NODE_NAME = 2 };
    static const char* getPopupName() { return "pelmora-popup-Dream10ConfirmPopup"; }

    static Dream10ConfirmPopup* create();
    // Null when the layout cannot be read or its root is another class.
    static Dream10ConfirmPopup* createPopup();
    const char* getTypeName() const override { return "Dream10ConfirmPopup"; }

    void setCallbackOk(Callback cb) { setCallbackYes(std::move(cb)); }
    void setCallbackCancel(Callback cb) { setCallbackNo(std::move(cb)); }
    // "thumbnail_%d", "nickname_%d" or "name_%d" of a slot; empty for another node type.
    static std::string getNodeName(int nodeType, int slot);
    void setDispCardDataDetail(const std::vector<std::int64_t>& cardIds, int warningCount, int slotCount);
    // The nickname and name columns side by side, 20 points apart, centred on the origin.
    void adjustNicknameAndNameLabel(const std::vector<std::int64_t>& cardIds);
};
