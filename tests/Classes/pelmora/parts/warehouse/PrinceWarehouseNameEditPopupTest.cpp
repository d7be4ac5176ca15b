// The box name editor: length in UTF-16 units, the cut on the done key, one answer only,
// and the module's empty-name refusal.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/card/TUserCardWarehouseDao.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseItem.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseModule.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseNameEditPopup.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

namespace {

// Four bytes in UTF-8, two units in UTF-16.
const std::string kAstral = "\xF0\x9F\x8C\xB8";

std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

TEST(PrinceWarehouseNameLength, CountsUtf16UnitsAndNeverCutsAPairInHalf) {
    const struct {
        std::string text;
        int units;
        int limit;
        std::string cut;
    } cases[] = {
        {"abc", 3, 10, "abc"},
        {repeat("a", 12), 12, 10, repeat("a", 10)},
        {repeat(kAstral, 5), 10, 10, repeat(kAstral, 5)},
        {repeat(kAstral, 6), 12, 10, repeat(kAstral, 5)},
        {"a" + repeat(kAstral, 5), 11, 10, "a" + repeat(kAstral, 4)}, // the 10th unit is a high half
        {"\xE3\x81\x82\xE3\x81\x84", 2, 1, "\xE3\x81\x82"},
        {"", 0, 10, ""},
        // bytes that do not decode are dropped before counting and cutting
        {"ab\xFF" + repeat("c", 10), 12, 10, "ab" + repeat("c", 8)},
        {"a\xE3\x81"
         "b",
         2, 10, "ab"},                             // a character cut short
        {"\xC0\xAF" + repeat("x", 3), 3, 2, "xx"}, // an overlong form
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PrinceWarehouseNameEditPopup::utf16Length(c.text), c.units);
        const std::string cut = PrinceWarehouseNameEditPopup::cutToUtf16Units(c.text, c.limit);
        EXPECT_EQ(cut, c.cut);
        EXPECT_GE(PrinceWarehouseNameEditPopup::utf16Length(cut), 0); // still valid UTF-8
    }
}

class PrinceWarehouseNameEditPopupTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") + "/resources/", true);
        MAppConfigDao::getInstance()->resetEntities(nullptr, false, false);
        TUserCardWarehouseDao::getInstance()->resetEntities(nullptr, false, false);
        host = engine::createAutoreleased<PelmoraCoreLayer>();
        scene->addChild(host);
    }
    void TearDown() override {
        MAppConfigDao::getInstance()->resetEntities(nullptr, false, false);
        TUserCardWarehouseDao::getInstance()->resetEntities(nullptr, false, false);
        CustomClassPartsFixture::TearDown();
    }
    PelmoraCoreLayer* host = nullptr;
};

TEST_F(PrinceWarehouseNameEditPopupTest, TheDoneKeyCutsToTheConfiguredLimit) {
    MAppConfig limit;
    limit.name = "card_warehouse_max_house_name_length";
    limit.val = "4";
    MAppConfigDao::updateEntity(limit);
    PrinceWarehouseNameEditPopup* popup = PrinceWarehouseNameEditPopup::createPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getMaxLength(), 4);
    host->addChild(popup);
    popup->setText("ab" + repeat(kAstral, 2));
    popup->editBoxReturn(dynamic_cast<engine::EditBox*>(popup->getObject("_warehouseNameField")));
    EXPECT_EQ(popup->getText(), "ab" + kAstral);

    // A stored name with a stray byte is counted and cut too (the box keeps four characters:
    // the byte and three pairs, seven units).
    popup->setText("\xFF" + repeat(kAstral, 3));
    popup->editBoxReturn(dynamic_cast<engine::EditBox*>(popup->getObject("_warehouseNameField")));
    EXPECT_EQ(popup->getText(), repeat(kAstral, 2));
}

TEST_F(PrinceWarehouseNameEditPopupTest, WithoutTheSettingTheLimitIsTen) {
    PrinceWarehouseNameEditPopup* popup = PrinceWarehouseNameEditPopup::createPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getMaxLength(), 10);
}

TEST_F(PrinceWarehouseNameEditPopupTest, TheFirstButtonAnswersAndLocksTheOther) {
    PrinceWarehouseNameEditPopup* popup = PrinceWarehouseNameEditPopup::createPopup();
    ASSERT_NE(popup, nullptr);
    host->addChild(popup);
    int oks = 0;
    int cancels = 0;
    popup->setCallbackOnOk([&](PrinceWarehouseNameEditPopup*) { ++oks; });
    popup->setCallbackOnCancel([&](PrinceWarehouseNameEditPopup*) { ++cancels; });
    auto* ok = dynamic_cast<engine::ControlButton*>(popup->getObject("_okButton"));
    ASSERT_NE(ok, nullptr);
    popup->btnEvent(ok, 1); // a press alone is not an answer
    EXPECT_EQ(oks, 0);
    popup->btnEvent(ok, PartsBase::kTouchUpOutside);
    popup->invokeButtonEvent("_cancelButton");
    popup->btnEvent(ok, PartsBase::kTouchUpInside);
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(cancels, 0);
    EXPECT_FALSE(ok->isEnabled());
}

TEST_F(PrinceWarehouseNameEditPopupTest, AnEmptyNameIsRefusedAndTheBackKeyCancelsTheEditor) {
    TUserCardWarehouse box;
    box.accountId = 1;
    box.houseId = 1;
    box.houseName = "Box";
    TUserCardWarehouseDao::updateEntity(box);
    PrinceWarehouseModule* module = PrinceWarehouseModule::installOn(host);

    module->openNameEditPopup(0);
    auto* edit = dynamic_cast<PrinceWarehouseNameEditPopup*>(
        host->getChildByName(PrinceWarehouseModule::POPUP_EDIT_WAREHOUSE_NAME));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->getText(), "Box");
    frames(10);
    edit->setText("");
    edit->invokeButtonEvent("_okButton");
    frames(10);
    EXPECT_EQ(host->getChildByName(PrinceWarehouseModule::POPUP_EDIT_WAREHOUSE_NAME), nullptr);
    EXPECT_NE(host->getChildByName(PrinceWarehouseModule::POPUP_WAREHOUSE_NAME_EMPTY), nullptr);
    frames(10);
    EXPECT_TRUE(module->keyBackClicked(nullptr));
    frames(10);
    EXPECT_EQ(host->getChildByName(PrinceWarehouseModule::POPUP_WAREHOUSE_NAME_EMPTY), nullptr);
    // Its OK brings the box list back; the back key closes that first.
    EXPECT_NE(host->getChildByName(PrinceWarehouseModule::POPUP_SELECT_WAREHOUSE), nullptr);
    EXPECT_TRUE(module->keyBackClicked(nullptr));
    frames(10);
    EXPECT_EQ(host->getChildByName(PrinceWarehouseModule::POPUP_SELECT_WAREHOUSE), nullptr);

    module->_dispType = PrinceWarehouseItem::DISP_TYPE_REPLACE;
    module->openNameEditPopup(0);
    frames(10);
    EXPECT_TRUE(module->keyBackClicked(nullptr));
    frames(10);
    EXPECT_EQ(host->getChildByName(PrinceWarehouseModule::POPUP_EDIT_WAREHOUSE_NAME), nullptr);
    EXPECT_EQ(module->_dispType, PrinceWarehouseItem::DISP_TYPE_JUMP); // the list comes back in jump mode
}

} // namespace
