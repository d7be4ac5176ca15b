// A story's stills: no id or a negative one asks for nothing, a still already on disk is not
// asked for again, and a list asks for each of its stills once.
#include "Classes/pelmora/Scene/scenario/ScenarioStillLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "tests/Classes/pelmora/resource/ResourceTestSupport.h"

namespace {

class ScenarioStillLoaderTest : public restest::ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        loader = std::make_unique<ScenarioStillLoader>();
        loader->setRetryMode(PelmoraDownloader::RETRY_COUNT_AS_DONE); // the server is unreachable
    }
    void TearDown() override {
        loader.reset();
        ResourceTest::TearDown();
    }
    std::unique_ptr<ScenarioStillLoader> loader;
};

TEST_F(ScenarioStillLoaderTest, WhatIsOnDiskOrNamesNoStillIsNotAskedFor) {
    const std::string cached = ScenarioStillLoader::getStillImagePath(5);
    std::filesystem::create_directories(std::filesystem::path(cached).parent_path());
    fltest::writeFile(cached, "still");
    int calls = 0;
    for (int id : {0, -1, 5}) {
        SCOPED_TRACE(id);
        loader->load(id, [&] { ++calls; });
    }
    loader->load(std::list<int>{}, [&] { ++calls; });
    EXPECT_EQ(calls, 4) << "each answered before the call returns";
    EXPECT_EQ(loader->getTargetNumAll(), 0);
}

TEST_F(ScenarioStillLoaderTest, AListAsksForEachStillOnce) {
    bool done = false;
    loader->load(std::list<int>{7, 3, 7}, [&] { done = true; });
    EXPECT_EQ(loader->getTargetNumAll(), 2);
    ASSERT_TRUE(pumpUntil([&] { return done; }));
}

} // namespace
