#pragma once
// The rows of a gacha's rates list and of its contents list: headings, star rows, one
// reward with its rate, rarity rates, notices, the help buttons, and the rarity header and
// closing row of the contents screen. They only display; the button row calls back.
#include <functional>
#include <string>

#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

class GachaCellRuleTitle : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/gacha/others/GachaCellRuleTitle";
    static GachaCellRuleTitle* create();
    const char* getTypeName() const override { return "GachaCellRuleTitle"; }
    void setDispData(const std::string& text, float fontSize, bool decorated);
    engine::Size getSize();
};

class GachaCellRuleRarity : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/gacha/others/GachaCellRuleRarity";
    static GachaCellRuleRarity* create();
    const char* getTypeName() const override { return "GachaCellRuleRarity"; }
    void setDispData(int stars);
};

class GachaCellRulePrince : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/gacha/others/GachaCellRulePrince";
    static GachaCellRulePrince* create();
    const char* getTypeName() const override { return "GachaCellRulePrince"; }
    // rate: hundredths of a percent; attr CardAttr{} (0) for a reward that is no card.
    void setDispData(const std::string& detail, const std::string& name, CardAttr attr, float rate,
                     bool memoryPiece);
    engine::Size getSize() const { return getContentSize(); }
};

class GachaCellRuleRateRarity : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/gacha/others/GachaCellRuleRateRarity";
    static GachaCellRuleRateRarity* create();
    const char* getTypeName() const override { return "GachaCellRuleRateRarity"; }
    void setDispData(int rarity, const std::string& rateText);
};

// One text label whose size is the row's: the notice, and the item-count row of layouts.
class GachaCellRuleText : public PartsBase {
public:
    void setDispData(const std::string& text) { setText("txt_content", text); }
    engine::Size getSize() { return getNodeContentSize("txt_content"); }
};

class GachaCellRuleNortice : public GachaCellRuleText {
public:
    static constexpr const char* kLayout = "ccbi/parts/gacha/others/GachaCellRuleNortice";
    static GachaCellRuleNortice* create();
    const char* getTypeName() const override { return "GachaCellRuleNortice"; }
};

class GachaCellRuleItemNum : public GachaCellRuleText {
public:
    static GachaCellRuleItemNum* create();
    const char* getTypeName() const override { return "GachaCellRuleItemNum"; }
};

class GachaCellRuleRateNum : public PartsBase {
public:
    static GachaCellRuleRateNum* create();
    const char* getTypeName() const override { return "GachaCellRuleRateNum"; }
    void setDispData(const std::string& left, const std::string& right);
    engine::Size getSize() { return getNodeContentSize("txt_content2"); }
};

class GachaCellRuleButton : public PartsBase {
public:
    using Callback = std::function<void(engine::Ref*)>;
    static constexpr const char* kLayout = "ccbi/parts/gacha/others/GachaCellRuleButton";
    static GachaCellRuleButton* create();
    const char* getTypeName() const override { return "GachaCellRuleButton"; }
    void setCallback(Callback callback) { _callback = std::move(callback); }
    void btnEvent(engine::Ref* sender, unsigned int event) override;

private:
    Callback _callback;
};

// The rarity header of a group of the contents list.
class GachaCellRarity : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/gacha/others/GachaCellRarity";
    static GachaCellRarity* create();
    const char* getTypeName() const override { return "GachaCellRarity"; }
    void setDispData(int rarity, bool showNotes, bool otherNote);
};

// The closing row of the contents list: the notice of princes or of memory pieces.
class GachaCellChara : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/gacha/others/GachaCellChara";
    static GachaCellChara* create();
    const char* getTypeName() const override { return "GachaCellChara"; }
    void setDispData(bool memory);
};

// "%.2f%%" of a rate in hundredths of a percent: 150 reads "1.50%".
std::string gachaRateText(double hundredthsOfPercent);
