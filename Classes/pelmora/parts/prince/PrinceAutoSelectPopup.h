#pragma once
// The choice before a deck is built automatically: what to fill (princes, memory pieces
// or both), which status to favour and, for princes, which attribute. It reads the
// remembered choice on entry and hands the new one back through the yes callback; the
// opener stores it. The supporter twin has no attribute buttons and its own settings.
#include <functional>
#include <string>
#include <unordered_map>

#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/logic/ConfigSortPrince.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"

namespace engine {
class ControlButton;
class EventListenerTouchOneByOne;
} // namespace engine

class PrinceAutoSelectPopup : public PelmoraPopupBase, public PartsBaseObj {
public:
    static constexpr const char* kLayout = "ccbi/parts/prince/PrinceAutoSelectPopup";
    using YesCallback = std::function<void(PrinceAutoSelectPopup*)>;
    using NoCallback = std::function<void()>;

    // Null when the layout's root is of another class.
    static PrinceAutoSelectPopup* createFromFile();
    ~PrinceAutoSelectPopup() override;
    const char* getTypeName() const override { return "PrinceAutoSelectPopup"; }

    void onEnter() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    virtual void btnEvent(engine::Ref* sender, unsigned int event);

    void setYesCallback(YesCallback f) { _yesCallback = std::move(f); }
    void setNoCallback(NoCallback f) { _noCallback = std::move(f); }
    // False blocks touches below the popup and turns a tap outside the window into "no".
    void setBackgroundTouchEnable(bool enable);
    ConfigSortPrince::EditTarget getEditTarget();
    ConfigSortPrince::AutoEditType getAutoEditType() const { return _autoEditType; }
    CardAttr getPrinceSortAttrType() const { return _attr; }
    engine::ControlButton* getOkBtn() const;
    void setOkBtnState(bool prince, bool memory);
    void setAttrBtnState(bool prince, bool memory);
    void selectStatusBtn(ConfigSortPrince::AutoEditType type, const std::string& name);
    void selectAttrBtn(CardAttr attr, const std::string& name);
    void selectBtn(engine::ControlButton* button, const char* imagePath);
    void loadData();
    // The openers' step after a yes: the choice becomes the remembered setting (a target
    // only when one is ticked).
    void rememberChoice();

protected:
    // What the supporter twin does differently.
    virtual bool hasAttrButtons() const { return true; }
    virtual int rememberedStatus();
    virtual int rememberedAttr();
    virtual std::pair<bool, bool> rememberedTarget();
    virtual bool scalesBackdrop() const { return true; }

    std::unordered_map<std::string, ConfigSortPrince::AutoEditType> _statusButtons;
    std::unordered_map<std::string, CardAttr> _attrButtons;

private:
    YesCallback _yesCallback;
    NoCallback _noCallback;
    engine::EventListenerTouchOneByOne* _touchListener = nullptr; // retained while blocking
    ConfigSortPrince::AutoEditType _autoEditType = ConfigSortPrince::AutoEditType::StatusAll;
    CardAttr _attr = static_cast<CardAttr>(0);
};

class SupporterAutoSelectPopup : public PrinceAutoSelectPopup {
public:
    static constexpr const char* kLayout = "ccbi/parts/prince/SupporterAutoSelectPopup";
    static SupporterAutoSelectPopup* createFromFile();
    const char* getTypeName() const override { return "SupporterAutoSelectPopup"; }

protected:
    bool hasAttrButtons() const override { return false; }
    int rememberedStatus() override;
    int rememberedAttr() override { return 0; }
    std::pair<bool, bool> rememberedTarget() override;
    bool scalesBackdrop() const override { return false; }
};
