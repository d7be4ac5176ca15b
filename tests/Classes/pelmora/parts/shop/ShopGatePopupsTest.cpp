// The birth registration's input rules: the year 1900 to this year, the month 1 to 12 and, in
// this year, only a month already over (the birth month counts as not yet passed); what it
// stores, and the confirmation's padding. Read from their layouts: an invalid input empties both
// fields, the spending alert's check mark follows the saved setting, and the refusal's limit
// with no age band.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MPaymentAgeLimitDao.h"
#include "Classes/pelmora/logic/PaymentLimitLogic.h"
#include "Classes/pelmora/parts/shop/ExpandCardLimitPopups.h"
#include "Classes/pelmora/parts/shop/ShopCoinListPopup.h"
#include "Classes/pelmora/parts/shop/ShopCoinMenuItem.h"
#include "Classes/pelmora/parts/shop/ShopCoinPackBuyPopup.h"
#include "Classes/pelmora/parts/shop/ShopCoinPackItemCell.h"
#include "Classes/pelmora/parts/shop/ShopGatePopups.h"
#include "Classes/pelmora/parts/shop/ShopLimitedItemPopups.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/layout/NodeLoader.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/EditBox.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/PressSelector.h"
#include "tests/support/TestAccess.h"

namespace {

TEST(ShopGatePopupsTest, TheRegistrationTakesOnlyABirthMonthAlreadyOver) {
    const long long now = DateUtil::timeValueOf("2026-05-15 12:00:00");
    const struct {
        const char* year;
        const char* month;
        bool valid;
    } cases[] = {
        {"1899", "5", false},
        {"1900", "1", true},
        {"2027", "1", false},
        {"2026", "5", false},
        {"2026", "4", true},
        {"2025", "12", true},
        {"2008", "0", false},
        {"2008", "13", false},
        {"", "5", false},
        {"2008", "", false},
        {" 2008", "05", true},
        {"abc", "5", false},
        // Too long to be a year: never wrapped round into one (2^32 + 2000).
        {"4294969296", "5", false},
        {"2008", "4294967301", false},
    };
    for (const auto& c : cases) {
        auto* popup = ShopBirthYearMonthRegisterPopup::create();
        EXPECT_EQ(popup->isValidateInputText(c.year, c.month, now), c.valid) << c.year << "/" << c.month;
        if (!c.valid) {
            EXPECT_TRUE(popup->getInputBirth().empty()) << "nothing stored";
        }
    }
    auto* popup = ShopBirthYearMonthRegisterPopup::create();
    ASSERT_TRUE(popup->isValidateInputText("2008", "5", now));
    EXPECT_EQ(popup->getInputBirth(), "200805");
    EXPECT_EQ(popup->getYear(), 2008);
    EXPECT_EQ(popup->getMonth(), 5);
    EXPECT_FALSE(popup->isValidateInputText("2026", "7", now));
    EXPECT_EQ(popup->getInputBirth(), "200805") << "a refusal keeps the earlier input";
}

class ShopPartMembersTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") + "/resources/", true);
    }
};

// Each shop popup and cell binds its listed members only by their kind: the shipped layout
// binds all of them without a report, and a node of another kind is reported with the
// class's own source and kept out.
TEST_F(ShopPartMembersTest, AMemberOfAnotherKindIsReportedWithTheClassesSourceAndLeftEmpty) {
    struct Case {
        const char* layout;
        const char* source;
        const char* member; // a label member, offered a sprite
        std::function<engine::Node*(engine::Node*)> labelOf;
        std::function<engine::Node*()> make;
    };
    const auto byName = [](const char* name) {
        return [name](engine::Node* part) -> engine::Node* {
            auto* members = dynamic_cast<PartsBaseObj*>(part);
            return members ? members->getObject(name) : nullptr;
        };
    };
    const Case cases[] = {
        {ShopBirthYearMonthRegisterPopup::kLayout,
         "Classes/pelmora/parts/shop/ShopBirthYearMonthRegisterPopup", "_minAgeBandLabel",
         byName("_minAgeBandLabel"), [] { return ShopBirthYearMonthRegisterPopup::create(); }},
        {ShopBirthConfirmationPopup::kLayout, "Classes/pelmora/parts/shop/ShopBirthConfirmationPopup",
         "_yearLabel", byName("_yearLabel"), [] { return ShopBirthConfirmationPopup::create(); }},
        {ShopUnablePaymentPopup::kLayout, "Classes/pelmora/parts/shop/ShopUnablePaymentPopup",
         "_remainAmountLabel", byName("_remainAmountLabel"), [] { return ShopUnablePaymentPopup::create(); }},
        {ShopCreditLimitPopup::kLayout, "Classes/pelmora/parts/shop/ShopCreditLimitPopup", "_monthLabel",
         byName("_monthLabel"), [] { return ShopCreditLimitPopup::create(); }},
        {ShopPaymentAlertPopup::kLayout, "Classes/pelmora/parts/shop/ShopPaymentAlertPopup",
         "_totalAmountLabel", byName("_totalAmountLabel"), [] { return ShopPaymentAlertPopup::create(); }},
        {ShopCoinMenuItem::kLayout, "Classes/pelmora/parts/shop/ShopCoinMenuItem", "_itemNameLabel",
         byName("_itemNameLabel"), [] { return ShopCoinMenuItem::create(); }},
        {ShopCoinPackItemCell::kLayout, "Classes/pelmora/parts/shop/ShopCoinPackItemCell", "btn_txt_buy",
         byName("btn_txt_buy"), [] { return ShopCoinPackItemCell::create(); }},
        {ShopCoinPackBuyPopup::kLayout, "Classes/pelmora/parts/shop/ShopCoinPackBuyPopup", "_txtCoinNum",
         byName("_txtCoinNum"), [] { return ShopCoinPackBuyPopup::create(); }},
        {ShopCoinPackBuyItems::kLayout, "Classes/pelmora/parts/shop/ShopCoinPackBuyItems", "_txtNum",
         [](engine::Node* part) -> engine::Node* {
             auto* row = dynamic_cast<ShopCoinPackBuyItems*>(part);
             return row ? testsupport::TestAccess::countLabelOf(*row) : nullptr;
         },
         [] { return ShopCoinPackBuyItems::create(); }},
        {ShopCoinListPopup::kLayout, "Classes/pelmora/parts/shop/ShopCoinListPopup", "txt_amount",
         byName("txt_amount"), [] { return ShopCoinListPopup::create(); }},
        // Its members are its own fields: bound when the coins it is given reach the label.
        {ShopLimitedItemConfirmPopup::kLayout, "Classes/pelmora/parts/shop/ShopLimitedItemConfirmPopup",
         "_coin",
         [](engine::Node* part) -> engine::Node* {
             auto* popup = dynamic_cast<ShopLimitedItemConfirmPopup*>(part);
             if (!popup) return nullptr;
             popup->setDispData("", 0, 7, "", true, false);
             auto* coin = dynamic_cast<engine::Label*>(testsupport::findNamed(popup, "_coin"));
             return coin && coin->getString() == PelmoraFormat::format(
                                                     CCINIParserManager::getInstance()->getCNLang("02524"), 7)
                        ? coin
                        : nullptr;
         },
         [] { return ShopLimitedItemConfirmPopup::create(); }},
        {ConfirmExpandCardLimitPopup::kLayout, "Classes/pelmora/parts/shop/ConfirmExpandCardLimitPopup",
         "_text2_2",
         [](engine::Node* part) -> engine::Node* {
             auto* popup = dynamic_cast<ConfirmExpandCardLimitPopup*>(part);
             return popup ? popup->getObject("_text2_2") : nullptr;
         },
         [] { return ConfirmExpandCardLimitPopup::create(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        LogLines asserts(kMemberAssertion);
        engine::Node* part = PartsBase::loadUI(c.layout);
        ASSERT_NE(part, nullptr);
        EXPECT_TRUE(asserts.lines().empty()) << asserts.lines().front();
        ASSERT_NE(c.labelOf(part), nullptr) << "bound from the layout";

        // A new part of the same class, offered a sprite under the label's name.
        engine::Node* fresh = c.make();
        auto* assigner = dynamic_cast<engine::LayoutMemberVariableAssigner*>(fresh);
        ASSERT_NE(assigner, nullptr);
        LogLines wrong(std::string(c.source) + " function:onAssignCCBMemberVariable line:");
        assigner->onAssignCCBMemberVariable(fresh, c.member, engine::Sprite::create());
        EXPECT_EQ(wrong.lines().size(), 1u);
        EXPECT_EQ(c.labelOf(fresh), nullptr);
    }
}

class ShopGatePopupLayoutTest : public ShopPartMembersTest {};

// An invalid birth on OK empties both fields and tells the opener; a valid one goes on.
TEST_F(ShopGatePopupLayoutTest, AnInvalidBirthEmptiesBothFieldsAndCallsTheInvalidInputCallback) {
    const struct {
        const char* year;
        const char* month;
        bool valid;
    } cases[] = {{"1899", "5", false}, {"2000", "13", false}, {"2000", "", false}, {"2000", "4", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.year) + "/" + c.month);
        auto* regist = ShopBirthYearMonthRegisterPopup::createFromFile();
        ASSERT_NE(regist, nullptr);
        scene->addChild(regist);
        int ok = 0, invalid = 0;
        regist->setCallbackOnOk([&ok] { ++ok; });
        regist->setCallbackInvalidInput([&invalid] { ++invalid; });
        auto* year = dynamic_cast<engine::EditBox*>(regist->getObject("_yearEditField"));
        auto* month = dynamic_cast<engine::EditBox*>(regist->getObject("_monthEditField"));
        ASSERT_TRUE(year && month);
        year->setText(c.year);
        month->setText(c.month);
        regist->onClickedOkButton(nullptr, 0);
        EXPECT_EQ(ok, c.valid ? 1 : 0);
        EXPECT_EQ(invalid, c.valid ? 0 : 1);
        EXPECT_EQ(year->getText(), c.valid ? std::string(c.year) : "");
        EXPECT_EQ(month->getText(), c.valid ? std::string(c.month) : "");
        regist->removeFromParent();
    }
}

// The check mark shows "do not alert again": shown on opening when the alert is off, and each
// tap turns it over and saves the setting at once.
TEST_F(ShopGatePopupLayoutTest, TheAlertsCheckMarkFollowsAndSavesTheSetting) {
    for (bool alertOn : {true, false}) {
        SCOPED_TRACE(alertOn ? "alert on" : "alert off");
        PaymentLimitLogic::changeAlertPopupSetting(alertOn, true);
        auto* alert = ShopPaymentAlertPopup::createFromFile();
        ASSERT_NE(alert, nullptr);
        scene->addChild(alert);
        frames(1);
        int checks = 0;
        alert->setCallbackOnCheck([&checks] { ++checks; });
        EXPECT_EQ(alert->getNodeVisible("_checkSprite"), !alertOn);
        testsupport::pressSelector(alert, "onClickedCheckButton");
        EXPECT_EQ(alert->getNodeVisible("_checkSprite"), alertOn);
        EXPECT_EQ(PaymentLimitLogic::isShowAlertPopup(), !alertOn);
        testsupport::pressSelector(alert, "onClickedCheckButton");
        EXPECT_EQ(alert->getNodeVisible("_checkSprite"), !alertOn);
        EXPECT_EQ(PaymentLimitLogic::isShowAlertPopup(), alertOn);
        EXPECT_EQ(checks, 2);
        alert->removeFromParent();
    }
    PaymentLimitLogic::changeAlertPopupSetting(true, true);
}

// With no age band for the player the refusal names a limit of 0.
TEST_F(ShopGatePopupLayoutTest, TheRefusalNamesALimitOfZeroWithoutAnAgeBand) {
    MPaymentAgeLimitDao::destroyInstance();
    auto* refusal = ShopUnablePaymentPopup::createFromFile();
    ASSERT_NE(refusal, nullptr);
    scene->addChild(refusal);
    frames(1);
    auto* limit = dynamic_cast<engine::Label*>(refusal->getObject("_limitAmountLabel"));
    ASSERT_NE(limit, nullptr);
    EXPECT_EQ(limit->getString(), "0");
    refusal->removeFromParent();
}

} // namespace
