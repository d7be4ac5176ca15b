/*
 * Checks the table of hooks through which the framework asks the game for values such as the
 * channel, names and texts. The fixture swaps the shared table with its own empty one around each
 * test. One test inspects the table that was set aside, the other calls the framework on the empty
 * table and then installs two hooks.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Classes/zelklib/network/HttpResponseCommon.h"
#include "Classes/zelklib/network/RequestPlatform.h"
#include "Classes/zelklib/platform/GameHooks.h"
#include "engine/base/Ref.h"
#include "engine/network/HttpResponse.h"

namespace {

// Empties the hooks for one test and puts the game's wiring back afterwards.
class GameHooksTest : public ::testing::Test {
protected:
    // The same swap serves both directions: TearDown moves whatever a test installed into saved,
    // where it is destroyed with the fixture.
    void SetUp() override { std::swap(saved, GameHooks::get()); }
    void TearDown() override { std::swap(saved, GameHooks::get()); }
    GameHooks saved;
};

std::string errorMessageOf(const std::string& body) {
    engine::RefPtr<engine::HttpResponse> raw(new engine::HttpResponse(nullptr));
    // The object starts with one reference and RefPtr adds another, so this release leaves RefPtr
    // as the sole owner.
    raw->release();
    raw->setResponseData(std::vector<char>(body.begin(), body.end()));
    return HttpResponseCommon(raw.get()).getErrorMSG();
}

TEST_F(GameHooksTest, TheGameWiresEveryHookAtStartUp) {
    // Reads saved, since SetUp has already emptied the live table.
    const GameHooks& h = saved;
    // The list is kept by hand: a new hook is covered only after it gets a row here.
    const std::vector<std::pair<const char*, bool>> hooks = {
        {"serverDomain", bool(h.serverDomain)},
        {"cacheServerDomain", bool(h.cacheServerDomain)},
        {"assetDownloadUrl", bool(h.assetDownloadUrl)},
        {"appName", bool(h.appName)},
        {"environmentName", bool(h.environmentName)},
        {"gameServerId", bool(h.gameServerId)},
        {"setServerTime", bool(h.setServerTime)},
        {"clientOffset", bool(h.clientOffset)},
        {"publisherUid", bool(h.publisherUid)},
        {"publisherUserName", bool(h.publisherUserName)},
        {"publisherSdkName", bool(h.publisherSdkName)},
        {"channelId", bool(h.channelId)},
        {"loginChannelId", bool(h.loginChannelId)},
        {"channelName", bool(h.channelName)},
        {"deviceUuid", bool(h.deviceUuid)},
        {"deviceName", bool(h.deviceName)},
        {"appBundleId", bool(h.appBundleId)},
        {"characterName", bool(h.characterName)},
        {"languageText", bool(h.languageText)},
        {"masterTableOption", bool(h.masterTableOption)},
    };
    for (const auto& [name, set] : hooks)
        EXPECT_TRUE(set) << name;
}

// Without the game the framework answers with its fallbacks instead of failing.
TEST_F(GameHooksTest, EmptyHooksFallBack) {
    EXPECT_EQ(errorMessageOf("[1]"), "10273"); // the text key itself
    EXPECT_EQ(RequestPlatform::getPublisherUserId(), "");
    EXPECT_EQ(RequestPlatform::getChannelId(), 0);
    // With the hook unset, number returns its second argument.
    EXPECT_EQ(GameHooks::number(GameHooks::get().gameServerId, 1LL), 1);

    // The calls above are repeated with hooks installed and now answer differently, so neither the
    // text nor the channel may be cached from the first call.
    GameHooks::get().languageText = [](const std::string& key) { return "text of " + key; };
    GameHooks::get().channelId = [] { return 36; };
    EXPECT_EQ(errorMessageOf("[1]"), "text of 10273");
    EXPECT_EQ(RequestPlatform::getChannelId(), 36);
}

} // namespace
