#pragma once
// The pickup prince picker (SCENE_PICKUP_PRINCE_SELECT): the player fills the rarity-5 and rarity-4 slots of
// a pickup-custom gacha from its candidates, listed by attribute, and registers the choice with the server;
// registering or going back returns to the gacha top.
#include <cstdint>
#include <map>

#include "Classes/pelmora/Scene/gacha/PickupCustom/PrincePickerLayerBase.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Ref.h"

class PickupPrinceSelectLayer : public PrincePickerLayerBase {
public:
    static constexpr const char* kLayout = "ccbi/scene/gacha/PickupCustom/PickupPrinceSelectLayer";

    static PickupPrinceSelectLayer* createWithSpriteBuilderFile(const char* file);
    PickupPrinceSelectLayer();
    const char* getTypeName() const override { return "PickupPrinceSelectLayer"; }

    void onEnter() override;
    void pressedBack(Caption* caption) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    void initSelectPrince();
    // The slot a candidate would take: the first empty one of its rarity's range, else the
    // range's first slot.
    int getSpaceSearchSelectPrince(std::int64_t cardId);
    // Chooses the prince, or un-chooses it when it holds a slot; true when a slot was filled.
    bool setSelectPrince(std::int64_t cardId);
    bool removeSelectPrince(int slot);
    void pressedOk();
    void sendToRegisterCustom();

protected:
    void showCandidate(PickupPrinceCell* cell, std::int64_t cardId) override;
    void candidateTouched(std::int64_t cardId) override;
    void onClickedOk(engine::ControlButton*) override { pressedOk(); }
    void registerChoice() override { sendToRegisterCustom(); }

private:
    friend struct testsupport::TestAccess;

    int slotCount() const;
    // The slots 1 to the slot count and their princes (0 for none): what is confirmed and sent.
    std::map<int, std::int64_t> chosenSlots() const;
    void openConfirmation();

    std::map<int, std::int64_t> _selectPrinceMap;
    engine::RefPtr<engine::Sprite> _imgBk; // "img_bk"
};
