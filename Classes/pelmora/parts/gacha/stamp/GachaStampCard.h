#pragma once
// One card of a gacha's stamp card: its number, the pushes each slot needs, a slot per
// reward; in progress mode how far the player has come (and the stamp a draw earned), in
// list mode the rewards alone.
#include <cstdint>
#include <string>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/gacha/stamp/GachaStampCardItem.h"
#include "engine/layout/LayoutInterfaces.h"

class INetworkManager;
class InformationPopup;

class GachaStampCard : public PartsBase, public engine::LayoutNodeLoaderListener {
public:
    static constexpr const char* kLayout = "ccbi/parts/gacha/stamp/GachaStampCard";
    static constexpr const char* kItemPrefix = "_gachaStampCardItem";
    struct Parameter {
        std::int64_t stampCardId = 0;
        int displayCardNumber = 0;
        int progressCount = 0;
    };

    static GachaStampCard* create();
    static GachaStampCard* createFromCcb();
    ~GachaStampCard() override;
    const char* getTypeName() const override { return "GachaStampCard"; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    void setData(const Parameter& parameter);
    void runStampAction(int before, int after, std::int64_t stampCardId);
    void runTimeLineForLayout();
    InformationPopup* getInformationPopup() const { return _informationPopup; }
    void pressedGachaStampList(engine::Ref* sender, unsigned int event);
    void pressedInfoButton(engine::Ref* sender, unsigned int event);

    GachaStampCardType type = GACHA_STAMP_CARD_PROGRESS;

private:
    std::int64_t _stampCardId = 0;
    int _informationId = 0;
    std::string _pushCountFormat;

public:
    INetworkManager* networkDelegate = nullptr; // not owned

private:
    InformationPopup* _informationPopup = nullptr; // not owned; on the running scene while open

    GachaStampCardItem* itemAt(int index) const;
};
