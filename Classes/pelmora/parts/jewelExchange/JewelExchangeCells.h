#pragma once
// The rows of the jewel exchange list, one class per kind of prize content, each drawing what
// is won over the base's exchange side; and the plain row of the set-content lists.
#include <cstdint>
#include <string>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/jewelExchange/JewelExchangeCellBase.h"

// Items, hideout clothes and parcels.
class JewelExchangeItemCell : public JewelExchangeCellBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/jewelExchange/JewelExchangeItemCell";
    static JewelExchangeItemCell* create() { return engine::createAutoreleased<JewelExchangeItemCell>(); }
    const char* getTypeName() const override { return "JewelExchangeItemCell"; }
    void setupDispInfo() override;
};

// A prince.
class JewelExchangeRingCell : public JewelExchangeCellBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/jewelExchange/JewelExchangeRingCell";
    static JewelExchangeRingCell* create() { return engine::createAutoreleased<JewelExchangeRingCell>(); }
    const char* getTypeName() const override { return "JewelExchangeRingCell"; }
    void setupDispInfo() override;
};

// A card with an enhance type.
class JewelExchangeOtherCell : public JewelExchangeCellBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/jewelExchange/JewelExchangeOtherCell";
    static JewelExchangeOtherCell* create() { return engine::createAutoreleased<JewelExchangeOtherCell>(); }
    const char* getTypeName() const override { return "JewelExchangeOtherCell"; }
    void setupDispInfo() override;
};

// A memory piece: a large picture above rarity 3, a face icon otherwise.
class JewelExchangeMemopiCell : public JewelExchangeCellBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/jewelExchange/JewelExchangeMemopiCell";
    static constexpr const char* kIconLayout = "ccbi/parts/jewelExchange/JewelExchangeMemopiIconCell";
    static JewelExchangeMemopiCell* create() { return engine::createAutoreleased<JewelExchangeMemopiCell>(); }
    const char* getTypeName() const override { return "JewelExchangeMemopiCell"; }
    void setupDispInfo() override;
    virtual void setupDispInfoLowRarity(long memopiId, const std::string& name, bool gray);
    virtual void setupDispInfoHighRarity(long memopiId, const std::string& name, bool gray);
};

// A prince style.
class JewelExchangeStyleCell : public JewelExchangeCellBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/jewelExchange/JewelExchangeStyleCell";
    static JewelExchangeStyleCell* create() { return engine::createAutoreleased<JewelExchangeStyleCell>(); }
    const char* getTypeName() const override { return "JewelExchangeStyleCell"; }
    void setupDispInfo() override;
};

// One line of a set's contents: the name and "<count><unit>".
class JewelExchangeSetContentCell : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/jewelExchange/JewelExchangeSetContentCell";
    static JewelExchangeSetContentCell* create() {
        return engine::createAutoreleased<JewelExchangeSetContentCell>();
    }
    // Null (logged) when the layout does not yield this class.
    static JewelExchangeSetContentCell* createNode();
    const char* getTypeName() const override { return "JewelExchangeSetContentCell"; }
    void setDispData(JewelExchangeSetSummaryInfo& info);
};
