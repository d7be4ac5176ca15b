// The dream's voice line: shown, with its voice callback, only for a card whose text option
// names a voice with a file; any missing link leaves the line hidden and no callback.
#include <gtest/gtest.h>

#include "Classes/pelmora/data/card/MCardTextOptionDao.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "Classes/pelmora/parts/gacha/dream/GachaDreamAnim.h"
#include "tests/Classes/pelmora/parts/gacha/GachaFixture.h"

namespace {

// Registers the anim's loader and empties the two stores the tests fill.
class GachaDreamAnimVoiceTest : public GachaFixture {
protected:
    void SetUp() override {
        GachaFixture::SetUp();
        engine::NodeLoaderLibrary::getInstance()->registerNodeLoader(
            "GachaDreamAnim", BaseNodeLoader<GachaDreamAnim>::loader());
    }
    // The text options and voices live in singletons, so they are dropped here, where it happens
    // even if an assertion ends the test early.
    void TearDown() override {
        MCardTextOptionDao::getInstance()->resetEntities(nullptr, false, false);
        MVoiceDao::getInstance()->resetEntities(nullptr, false, false);
        GachaFixture::TearDown();
    }
};

// The lookup runs from card to text option to voice to file. Card 20001 gets through by way of
// voice 501, 20002 stops at the file of voice 502, 20003 stops at the absent voice 503, and 20009
// has no option row at all.
TEST_F(GachaDreamAnimVoiceTest, TheLineShowsOnlyForAVoiceWithAFile) {
    MCardTextOption option;
    option.cardId = 20001;
    option.voiceId = 501;
    MCardTextOptionDao::updateEntity(option);
    option.cardId = 20002;
    option.voiceId = 502;
    MCardTextOptionDao::updateEntity(option);
    option.cardId = 20003;
    option.voiceId = 503; // no such voice
    MCardTextOptionDao::updateEntity(option);
    MVoice voice;
    voice.voiceId = 501;
    voice.voiceText = "hello";
    voice.voiceFileId = "v_501";
    MVoiceDao::updateEntity(voice);
    // The text "hello" carries over from the first voice, so the two rows differ in id and file id
    // and the hidden line cannot be blamed on a missing text.
    voice.voiceId = 502;
    voice.voiceFileId = "";
    MVoiceDao::updateEntity(voice);

    struct Case {
        std::int64_t cardId;
        bool shown;
    } cases[] = {{20001, true}, {20002, false}, {20003, false}, {20009, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cardId);
        auto* anim =
            dynamic_cast<GachaDreamAnim*>(PartsBase::loadUI("ccbi/parts/gacha/dream/GachaDreamAnim"));
        ASSERT_NE(anim, nullptr);
        scene->addChild(anim);
        engine::Node* text = anim->getObject("_princeText");
        ASSERT_NE(text, nullptr);
        // Made visible beforehand so that setupVoice has to hide the line itself; a line hidden
        // from the start would pass the negative cases without any work.
        text->setVisible(true);
        anim->setupVoice(c.cardId);
        EXPECT_EQ(text->isVisible(), c.shown);
        // The callback must come and go together with the line: a callback without a line, or a
        // line without one, fails here.
        EXPECT_EQ(static_cast<bool>(anim->getCallFuncCcb2()), c.shown);
        anim->removeFromParent();
    }
}

} // namespace
