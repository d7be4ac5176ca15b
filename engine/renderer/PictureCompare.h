#pragma once
// Compares two pictures pixel by pixel with a tolerance per channel, for golden
// pictures: how many pixels differ, the largest difference and the first few of them.
#include <string>
#include <vector>

namespace engine {

class Image;

struct PictureDiff {
    struct Pixel {
        int x = 0, y = 0; // from the top left
        unsigned char expected[4] = {0, 0, 0, 0};
        unsigned char actual[4] = {0, 0, 0, 0};
    };
    bool sizeDiffers = false;
    int expectedWidth = 0, expectedHeight = 0, actualWidth = 0, actualHeight = 0;
    std::size_t differing = 0;
    int largest = 0;
    std::vector<Pixel> first; // in reading order

    bool same() const { return !sizeDiffers && differing == 0; }
    // "same", or the size mismatch, or the count and the first pixels, one a line.
    std::string describe() const;
};

PictureDiff comparePictures(const Image& expected, const Image& actual, int tolerance, std::size_t keep = 16);

} // namespace engine
