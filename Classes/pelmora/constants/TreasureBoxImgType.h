#pragma once
// The treasure box pictures a reward is shown in: 0 the plain box, 1 to 3 the three designs.
enum TreasureBoxImgType : int {
    TREASURE_BOX_IMG_TYPE_1 = 1,
    TREASURE_BOX_IMG_TYPE_2 = 2,
    TREASURE_BOX_IMG_TYPE_3 = 3,
};
