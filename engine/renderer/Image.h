#pragma once
// Decoded pictures: PNG (libpng) and JPEG (libjpeg), from a file or from bytes, as
// 8-bit RGBA rows (top row first); and the header-only read of a file's pixel size.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Image {
public:
    enum class Format { UNKNOWN, PNG, JPG };

    // Pixel size and kind from the file header only; false when the file is
    // missing or not a PNG/JPEG that can be read.
    static bool readHeader(const std::string& path, int* width, int* height, Format* format = nullptr,
                           bool* hasAlpha = nullptr);
    static bool readHeaderFromData(const unsigned char* data, std::size_t size, int* width, int* height,
                                   Format* format = nullptr, bool* hasAlpha = nullptr);
    static Format detectFormat(const unsigned char* data, std::size_t size);

    bool initWithImageFile(const std::string& path);
    bool initWithImageData(const unsigned char* data, std::size_t size);
    // Raw RGBA8888 pixels, top row first.
    bool initWithRawData(const unsigned char* rgba, int width, int height);

    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    bool hasAlpha() const { return _hasAlpha; }
    Format getFormat() const { return _format; }
    const std::vector<unsigned char>& getData() const { return _rgba; }
    std::vector<unsigned char>& getMutableData() { return _rgba; }
    // Alpha of a pixel, (0, 0) = top left; 0 outside the picture.
    unsigned char alphaAt(int x, int y) const;

    // PNG keeps the alpha channel, JPEG drops it. Written to a temporary file and renamed.
    bool saveToFile(const std::string& path, bool isToRGB = false) const;

private:
    int _width = 0, _height = 0;
    bool _hasAlpha = false;
    Format _format = Format::UNKNOWN;
    std::vector<unsigned char> _rgba;
};

} // namespace engine
