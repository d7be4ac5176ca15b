#pragma once
// The popups of one jewel exchange: the confirmation that chooses how many items to take at
// once and lists what that costs, the result of a single reward, and the contents of a set
// before and after its exchange. The openers' callbacks close them.
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/data/JewelExchangeRecords.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/ui/TableView.h"

class PelmoraTableView;
class SpriteBuilderScrollBar;
namespace testsupport {
struct TestAccess;
}

// One jewel of the confirmation: its icon, how many are held and how many are left after.
class JewelConsumptionItem : public PartsBase {
public:
    static JewelConsumptionItem* create() { return engine::createAutoreleased<JewelConsumptionItem>(); }
    const char* getTypeName() const override { return "JewelConsumptionItem"; }
    int getNowCount() const { return nowCount; }
    void setNowCount(int n) { nowCount = n; }
    void setDispData(const JewelExchangeNeed& need);
    // What is left after `count` items; below 0 when not even one is affordable, shown so.
    void updateUseCount(int count);

private:
    int nowCount = 0;
    JewelExchangeNeed need;
};

class ReleaseConfirmationPopup : public PelmoraPopupBase,
                                 public PartsBaseObj,
                                 public engine::LayoutNodeLoaderListener {
public:
    static constexpr const char* kLayout = "ccbi/parts/jewelExchange/ReleaseConfirmationPopup2";
    static constexpr int kRowCount = 5;
    using Callback = std::function<void(ReleaseConfirmationPopup*)>;
    static ReleaseConfirmationPopup* create() {
        return engine::createAutoreleased<ReleaseConfirmationPopup>();
    }
    // Closed; null (logged) when the layout does not load as this popup.
    static ReleaseConfirmationPopup* createPopup();
    const char* getTypeName() const override { return "ReleaseConfirmationPopup"; }

    void onEnter() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    virtual Callback getCallbackOnOk() const { return callbackOnOk; }
    virtual void setCallbackOnOk(Callback f) { callbackOnOk = std::move(f); }
    virtual Callback getCallbackOnCancel() const { return callbackOnCancel; }
    virtual void setCallbackOnCancel(Callback f) { callbackOnCancel = std::move(f); }

    void setDispInfo(const JewelExchangePrize& prize) { this->prize = prize; }
    const JewelExchangePrize& getPrize() const { return prize; }
    int getCount() const { return count; }
    void setConsumptionItemText(const std::string& text) { setText("_exchangeName", text); }
    void keyBackClicked();

    void onClickedOk(engine::Ref* sender, unsigned int event);
    void onClickedCancel(engine::Ref* sender, unsigned int event);
    // A count button's step: the count moves within 1 and the maximum.
    void step(int by);

private:
    friend struct testsupport::TestAccess;
    void setupPrize();
    void refreshCount();

    JewelExchangePrize prize;
    int count = 1;
    int maximum = 0;
    bool entered = false;
    Callback callbackOnOk;
    Callback callbackOnCancel;
};

// What one exchange gave: its picture and its name with the amount.
class JewelExchangeResultPopup : public PelmoraPopupBase, private PartsBaseObj {
public:
    static constexpr const char* kLayout = "ccbi/parts/jewelExchange/JewelExchangeResultPopup";
    using Callback = std::function<void(JewelExchangeResultPopup*)>;
    static JewelExchangeResultPopup* create() {
        return engine::createAutoreleased<JewelExchangeResultPopup>();
    }
    static JewelExchangeResultPopup* createPopup();
    const char* getTypeName() const override { return "JewelExchangeResultPopup"; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    virtual Callback getCallbackOnOk() const { return callbackOnOk; }
    virtual void setCallbackOnOk(Callback f) { callbackOnOk = std::move(f); }

    // The reward of one map of the reply, amounts times the exchanges made at once.
    void setDispInfo(const engine::ValueMap& reward, int count);
    void onClickedOk(engine::Ref* sender, unsigned int event);
    void keyBackClicked();
    using PartsBaseObj::getObject;

private:
    friend struct testsupport::TestAccess;
    Callback callbackOnOk;

    struct Reward {
        int objectType = 0;
        std::int64_t objectId = 0;
        std::int64_t amount = 0;
    };
    // By the first key of the reward map that is present.
    static Reward rewardOf(const engine::ValueMap& reward, int count);
};

// The list of a set's lines under its title and picture; shared by the set's contents and the
// set's result.
class JewelExchangeSetListPopup : public PelmoraPopupBase,
                                  public engine::TableViewDataSource,
                                  public engine::TableViewDelegate {
public:
    static constexpr float kRowWidth = 206;
    static constexpr float kRowHeight = 21;
    static constexpr int kRowTag = 100;
    using Callback = std::function<void(JewelExchangeSetListPopup*)>;

    void onEnter() override;
    void onTouchEnded(engine::Touch*, engine::Event*) override {}
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}

    const std::vector<JewelExchangeSetSummaryInfo>& getLines() const { return lines; }
    SpriteBuilderScrollBar* getScrollBar() const { return scrollBar; }
    PelmoraTableView* getList() const { return list; }
    engine::Sprite* getPicture() const { return picture.get(); }

protected:
    // A named member of the list: "img_item", "node_scroll" and the title `titleMember`.
    bool bindListMember(const char* name, engine::Node* node, const char* titleMember, const char* source);
    void showPicture(const std::string& parcelImage);

    engine::RefPtr<engine::Label> title;
    engine::RefPtr<engine::Sprite> picture;
    engine::RefPtr<engine::Node> listArea;
    std::vector<JewelExchangeSetSummaryInfo> lines;

private:
    void buildList();
    SpriteBuilderScrollBar* scrollBar = nullptr; // child of listArea
    PelmoraTableView* list = nullptr;            // child of listArea
};

// What a set prize holds, before it is exchanged; closes only through its opener's callback.
class JewelExchangeSetInfoPopup : public JewelExchangeSetListPopup {
public:
    static constexpr const char* kLayout = "ccbi/parts/jewelExchange/JewelExchangeSetInfoPopup";
    static JewelExchangeSetInfoPopup* create() {
        return engine::createAutoreleased<JewelExchangeSetInfoPopup>();
    }
    static JewelExchangeSetInfoPopup* createPopup();
    const char* getTypeName() const override { return "JewelExchangeSetInfoPopup"; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    virtual Callback getCallbackOnClose() const { return callbackOnClose; }
    virtual void setCallbackOnClose(Callback f) { callbackOnClose = std::move(f); }

    void setDispInfo(const JewelExchangePrize& prize);
    void keyBackClicked();

private:
    void onClickedBackBtn(engine::Ref* sender, unsigned int event);
    Callback callbackOnClose;
};

// What the exchange of a set gave, from the exchange request's reply.
class JewelExchangeSetResultPopup : public JewelExchangeSetListPopup {
public:
    static constexpr const char* kLayout = "ccbi/parts/jewelExchange/JewelExchangeSetResultPopup";
    static JewelExchangeSetResultPopup* create() {
        return engine::createAutoreleased<JewelExchangeSetResultPopup>();
    }
    static JewelExchangeSetResultPopup* createPopup();
    const char* getTypeName() const override { return "JewelExchangeSetResultPopup"; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    virtual Callback getCallbackOnOk() const { return callbackOnOk; }
    virtual void setCallbackOnOk(Callback f) { callbackOnOk = std::move(f); }

    void setDispInfo();
    void onClickedOk(engine::Ref* sender, unsigned int event);
    void keyBackClicked();

private:
    Callback callbackOnOk;
};
