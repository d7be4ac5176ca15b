// A notice's detail read from the detail reply: each field from its own key, and what a
// missing key leaves.
#include "Classes/pelmora/data/InformationDetailDto.h"

#include <gtest/gtest.h>

TEST(InformationDetailDtoTest, EveryFieldComesFromItsOwnKey) {
    InformationDetailDto detail;
    EXPECT_EQ(detail.informationClass, 1);
    detail.setup({{"zoomFlg", engine::Value(true)},
                  {"informationId", engine::Value(41)},
                  {"title", engine::Value("t")},
                  {"body", engine::Value("<p>b</p>")},
                  {"actionLabel", engine::Value("l1")},
                  {"actionUrl", engine::Value("SCENE_SHOP_TOP")},
                  {"actionParam", engine::Value("p1")},
                  {"actionLabel2", engine::Value("l2")},
                  {"actionUrl2", engine::Value("SCENE_FRIEND")},
                  {"actionParam2", engine::Value("p2")},
                  {"informationClass", engine::Value(3)}});
    EXPECT_TRUE(detail.isZoomFlg());
    EXPECT_EQ(detail.informationId, 41);
    EXPECT_EQ(detail.title, "t");
    EXPECT_EQ(detail.body, "<p>b</p>");
    EXPECT_EQ(detail.actionLabel + detail.actionUrl + detail.actionParam, "l1SCENE_SHOP_TOPp1");
    EXPECT_EQ(detail.actionLabel2 + detail.actionUrl2 + detail.actionParam2, "l2SCENE_FRIENDp2");
    EXPECT_EQ(detail.informationClass, 3);

    // Keys that are missing clear what an earlier reply had set.
    detail.setup({{"zoomFlg", engine::Value(true)}, {"informationId", engine::Value(42)}});
    EXPECT_TRUE(detail.isZoomFlg());
    EXPECT_EQ(detail.informationId, 42);
    EXPECT_TRUE(detail.actionUrl.empty() && detail.actionUrl2.empty() && detail.title.empty());
    EXPECT_EQ(detail.informationClass, 0);
}
