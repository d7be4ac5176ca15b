#pragma once
// The base of the jewel exchange's prize cells: a copy of the prize, the exchange side every
// cell kind shows (state timeline, release condition, counts, reset times, the jewels needed,
// the exchange button, the prize's own end) and the six buttons reported through callbacks.
#include <functional>
#include <vector>

#include "Classes/pelmora/data/JewelExchangeRecords.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

class JewelExchangeTableView;
class JewelNecessary;

class JewelExchangeCellBase : public PartsBase {
public:
    using Callback = std::function<void(JewelExchangeCellBase*)>;
    ~JewelExchangeCellBase() override = default;
    const char* getTypeName() const override { return "JewelExchangeCellBase"; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    virtual void setupDispInfo();
    virtual Callback getCallbackOnExchange() const { return callbackOnExchange; }
    virtual void setCallbackOnExchange(Callback f) { callbackOnExchange = std::move(f); }
    virtual Callback getCallbackOnPrinceDetail() const { return callbackOnPrinceDetail; }
    virtual void setCallbackOnPrinceDetail(Callback f) { callbackOnPrinceDetail = std::move(f); }
    virtual Callback getCallbackOnMemopiDetail() const { return callbackOnMemopiDetail; }
    virtual void setCallbackOnMemopiDetail(Callback f) { callbackOnMemopiDetail = std::move(f); }
    virtual Callback getCallbackOnPrinceProfile() const { return callbackOnPrinceProfile; }
    virtual void setCallbackOnPrinceProfile(Callback f) { callbackOnPrinceProfile = std::move(f); }
    virtual Callback getCallbackOnSetInfo() const { return callbackOnSetInfo; }
    virtual void setCallbackOnSetInfo(Callback f) { callbackOnSetInfo = std::move(f); }
    virtual Callback getCallbackOnVoice() const { return callbackOnVoice; }
    virtual void setCallbackOnVoice(Callback f) { callbackOnVoice = std::move(f); }
    virtual JewelExchangeTableView* getTableView() const { return tableView; }
    virtual void setTableView(JewelExchangeTableView* view) { tableView = view; }
    virtual const JewelExchangePrize& getPrizeData() const { return prize; }
    virtual void setPrizeData(const JewelExchangePrize& data) { prize = data; }

    // Every jewel icon of the cell reports to fn, its filter node the cell's list.
    void setCallbackOnJewelIcon(const std::function<void(JewelNecessary*)>& fn);

    void onClickedExchange(engine::Ref* sender, unsigned int event);
    void onClickedPrinceDetail(engine::Ref* sender, unsigned int event);
    void onClickedMemopiDetail(engine::Ref* sender, unsigned int event);
    void onClickedPrinceProfile(engine::Ref* sender, unsigned int event);
    void onClickedSetInfo(engine::Ref* sender, unsigned int event);
    void onClickedVoice(engine::Ref* sender, unsigned int event);

protected:
    void setupExchangeCount();
    void setupResetEveryday();
    void setupNextResetTime();
    void setupNeedJewel();
    void setupExchangeButton();
    void setupExchangeEndTime();
    // The look of a reward the player already owns: the exchange button and its text in the
    // disabled colour, the text "02123"; the button itself stays as it is.
    void setOwnedLook();

private:
    void report(const Callback& f, unsigned int event);
    // The no-limit category groups of app-config 154: comma-separated decimal numbers; a
    // piece that is no number is reported on stderr and skipped.
    static std::vector<int> noLimitGroups(const std::string& text);

    Callback callbackOnExchange;
    Callback callbackOnPrinceDetail;
    Callback callbackOnMemopiDetail;
    Callback callbackOnPrinceProfile;
    Callback callbackOnSetInfo;
    Callback callbackOnVoice;
    JewelExchangeTableView* tableView = nullptr; // not owned

protected:
    JewelExchangePrize prize;
};
