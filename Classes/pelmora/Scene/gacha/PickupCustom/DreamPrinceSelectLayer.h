#pragma once
// The dream prince picker (SCENE_DREAM_PRINCE_SELECT): the player fills up to ten slots from a dream gacha's
// candidates, reviews them in a list popup and registers them; registering or going back
// returns to the gacha top.
#include <array>
#include <cstdint>

#include "Classes/pelmora/Scene/gacha/PickupCustom/PrincePickerLayerBase.h"

class DreamPrinceSelectLayer : public PrincePickerLayerBase {
public:
    static constexpr const char* kLayout = "ccbi/scene/gacha/PickupCustom/DreamPrinceSelectLayer";
    static constexpr int kMaxSlots = 10;

    static DreamPrinceSelectLayer* createWithSpriteBuilderFile(const char* file);
    DreamPrinceSelectLayer();
    const char* getTypeName() const override { return "DreamPrinceSelectLayer"; }

    void onEnter() override;
    void pressedBack(Caption* caption) override;

    // --- the slots ---
    void initSelectedPrinces();
    // The first empty slot, or -1 when every shown slot is filled.
    int getAvalibleSlotIndex() const;
    void setSelectedCardId(int index, std::int64_t cardId);
    void removeSelectedCardId(int index);
    std::int64_t getSelectedCardIdByIndex(int index) const;
    // Chooses the prince into the first free slot, or takes it out when it holds one; true
    // when a slot was filled.
    bool setSelectedPrince(std::int64_t cardId);
    bool removeSelectedPrince(int index);
    bool allPrincesSelected() const;
    // True when there is nothing registered yet, or the choice differs from what is.
    bool princesReselectedInReselectMode() const;
    void updateOkButton();

    // --- confirming ---
    void showNotAllPrincesSelectedPopup(engine::ControlButton* button);
    void showReselectPrincesPopup(engine::ControlButton* button);
    void showSelectedPrinceListPopup(engine::ControlButton* button);
    void showPressedBackConfirmPopup();
    void sendToRegisterDream();

    // --- read by tests ---
    int getSlotCount() const { return _slotCount; }

protected:
    void showCandidate(PickupPrinceCell* cell, std::int64_t cardId) override;
    void candidateTouched(std::int64_t cardId) override;
    void onClickedOk(engine::ControlButton* button) override;
    void registerChoice() override { sendToRegisterDream(); }
    engine::Size listSize() override;

private:
    friend struct testsupport::TestAccess;

    PartsBase* slotPart(int index);
    void slotTapped(int index);

    int _slotCount = 0;
    std::array<std::int64_t, kMaxSlots> _selectedCardIds{};
};
