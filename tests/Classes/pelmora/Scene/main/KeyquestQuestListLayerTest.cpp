// The key-quest list's music while an escort event plays this key quest: the partner's cue, the
// common music when that cue has no sound data.
#include "Classes/pelmora/Scene/main/KeyquestQuestListLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/event/MEventCardSceneConfigDao.h"
#include "tests/Classes/pelmora/data/card/CardTableTestSupport.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"

namespace {

TEST(KeyquestQuestListLayerMusic, PlaysThePartnersCueOrTheCommonMusicWhenItsSoundIsMissing) {
    // Made before the test's cues are loaded: making a screen drops them.
    engine::RefPtr<KeyquestQuestListLayer> layer(KeyquestQuestListLayer::create());
    ASSERT_NE(layer, nullptr);
    SoundCues sound({{1, "00002", 5000, true, 0, 0}, {2, "20001", 5000, true, 0, 0}});
    TimeSyncLogic::getInstance()->setServerTime("2026-06-01 12:00:00");
    cardtest::load<MEventCardSceneConfigDao>(
        R"({"meta":["eventCardId","eventTopBgmId"],"records":[["5","20001"],["6","29999"]]})");
    cardtest::load<MPlanEventDao>(
        R"({"meta":["planEventId","escortFlg","playKeyquestId","planEventStartDate","planEventEndDate"],
        "records":[[1,"1",3,"2026-01-01 00:00:00","2026-12-31 00:00:00"]]})");
    ConfigQuest::getInstance()->keyquestId = 3;
    const struct {
        std::int64_t eventCardId;
        std::vector<std::string> cues;
    } cases[] = {{5, {"20001"}}, {6, {"00002"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.eventCardId);
        ConfigEvent::getInstance()->setEventCardId(c.eventCardId);
        sound.started();
        layer->playQuestBgm();
        EXPECT_EQ(sound.started(), c.cues);
    }
}

} // namespace
