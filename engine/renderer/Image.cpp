/*
 * Turns PNG and JPEG bytes into RGBA pixels and writes such pixels back to disk. The path-based
 * readers load the whole file and hand it to their byte-based twins, which choose the codec by
 * signature and not by file extension. libjpeg reports errors through a callback, so both JPEG
 * helpers leave the library by longjmp and release everything at their setjmp; libpng's simplified
 * API returns a status instead. Saving picks the codec from the path's extension and writes beside
 * the target before replacing it.
 */
#include "engine/renderer/Image.h"

#include <cctype>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <png.h>

#include <jpeglib.h>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

// Through the file utilities, so pictures inside bound archives are found too.
bool readFileBytes(const std::string& path, std::vector<unsigned char>& out) {
    // The bytes are copied into the vector, so they outlive the local Data object.
    Data data = FileUtils::getInstance()->getDataFromFile(path);
    if (data.isNull()) return false;
    out.assign(data.getBytes(), data.getBytes() + data.getSize());
    return true;
}

// mgr has to stay the first member: libjpeg only holds a pointer to it, and jpegErrorExit casts
// that pointer back to the whole struct to reach jump.
struct JpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

// libjpeg's own handler ends the process. An error_exit handler must not return to the library, so
// this one jumps to the setjmp of the helper that started the call.
void jpegErrorExit(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<JpegError*>(cinfo->err);
    std::longjmp(err->jump, 1);
}

void jpegSilent(j_common_ptr) {}

// Decodes a JPEG to RGBA; headerOnly stops after the size. Only plain C objects live
// across the setjmp.
bool decodeJpeg(const unsigned char* data, std::size_t size, bool headerOnly, int* w, int* h,
                std::vector<unsigned char>* rgba) {
    jpeg_decompress_struct cinfo;
    JpegError err;
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = jpegErrorExit;
    err.mgr.output_message = jpegSilent;
    // Assigned after the setjmp and read after a longjmp; without volatile its value would be
    // indeterminate there.
    unsigned char* volatile row = nullptr;
    // Zero on the first pass. Any libjpeg error in the calls below lands here again with 1; row
    // may still be null then, which free accepts.
    if (setjmp(err.jump)) {
        std::free(const_cast<unsigned char*>(row));
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
    jpeg_read_header(&cinfo, TRUE);
    *w = static_cast<int>(cinfo.image_width);
    *h = static_cast<int>(cinfo.image_height);
    // rgba is not touched on this path, so readHeaderFromData can pass null for it.
    if (headerOnly) {
        jpeg_destroy_decompress(&cinfo);
        return *w > 0 && *h > 0;
    }
    // Asking for RGB makes a greyscale file come out as three bytes per pixel too, which the row
    // buffer of width * 3 relies on. A colour space libjpeg cannot convert to RGB ends in the
    // error branch.
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    const std::size_t width = cinfo.output_width;
    row = static_cast<unsigned char*>(std::malloc(width * 3));
    // Filling with 255 sets the alpha of the whole picture to opaque; the copy loop then writes
    // only the three colour bytes.
    rgba->assign(width * cinfo.output_height * 4, 255);
    while (cinfo.output_scanline < cinfo.output_height) {
        // Taken before the read, because jpeg_read_scanlines advances output_scanline. Row 2 of a
        // picture 10 pixels wide starts at byte 2 * 10 * 4 = 80.
        std::size_t y = cinfo.output_scanline;
        JSAMPROW rows[1] = {const_cast<unsigned char*>(row)};
        jpeg_read_scanlines(&cinfo, rows, 1);
        unsigned char* dst = rgba->data() + y * width * 4;
        for (std::size_t x = 0; x < width; ++x) {
            dst[x * 4] = row[x * 3];
            dst[x * 4 + 1] = row[x * 3 + 1];
            dst[x * 4 + 2] = row[x * 3 + 2];
        }
    }
    jpeg_finish_decompress(&cinfo);
    std::free(const_cast<unsigned char*>(row));
    jpeg_destroy_decompress(&cinfo);
    return true;
}

bool writeJpeg(const std::string& path, const std::vector<unsigned char>& rgba, int w, int h) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    jpeg_compress_struct cinfo;
    JpegError err;
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = jpegErrorExit;
    err.mgr.output_message = jpegSilent;
    unsigned char* volatile row = nullptr;
    // Errors from here on also have to close the file; the partly written file is left for
    // saveToFile to remove.
    if (setjmp(err.jump)) {
        std::free(const_cast<unsigned char*>(row));
        jpeg_destroy_compress(&cinfo);
        std::fclose(f);
        return false;
    }
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, f);
    cinfo.image_width = static_cast<JDIMENSION>(w);
    cinfo.image_height = static_cast<JDIMENSION>(h);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so that is set first; the quality comes after because
    // the defaults would overwrite it.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 90, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    row = static_cast<unsigned char*>(std::malloc(static_cast<std::size_t>(w) * 3));
    while (cinfo.next_scanline < cinfo.image_height) {
        // next_scanline is advanced by the library. Source pixels are four bytes apart and row
        // pixels three, so the copy drops each alpha byte.
        const unsigned char* src = rgba.data() + static_cast<std::size_t>(cinfo.next_scanline) * w * 4;
        for (int x = 0; x < w; ++x)
            std::memcpy(const_cast<unsigned char*>(row) + x * 3, src + x * 4, 3);
        JSAMPROW rows[1] = {const_cast<unsigned char*>(row)};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    std::free(const_cast<unsigned char*>(row));
    jpeg_destroy_compress(&cinfo);
    // Closing can still fail to flush buffered bytes, so its result decides whether the picture
    // counts as written.
    return std::fclose(f) == 0;
}

} // namespace

// The lengths are tested before the bytes are read, so a buffer too short for a signature is
// UNKNOWN and not read past its end.
Image::Format Image::detectFormat(const unsigned char* data, std::size_t size) {
    static const unsigned char pngSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (size >= 8 && std::memcmp(data, pngSig, 8) == 0) return Format::PNG;
    if (size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) return Format::JPG;
    return Format::UNKNOWN;
}

bool Image::readHeader(const std::string& path, int* width, int* height, Format* format, bool* hasAlpha) {
    std::vector<unsigned char> bytes;
    if (!readFileBytes(path, bytes)) return false;
    return readHeaderFromData(bytes.data(), bytes.size(), width, height, format, hasAlpha);
}

bool Image::readHeaderFromData(const unsigned char* data, std::size_t size, int* width, int* height,
                               Format* format, bool* hasAlpha) {
    if (!data || size == 0) return false;
    Format f = detectFormat(data, size);
    int w = 0, h = 0;
    bool alpha = false;
    if (f == Format::PNG) {
        png_image img;
        std::memset(&img, 0, sizeof img);
        img.version = PNG_IMAGE_VERSION;
        if (!png_image_begin_read_from_memory(&img, data, size)) return false;
        w = static_cast<int>(img.width);
        h = static_cast<int>(img.height);
        // At this point img.format describes the file itself, so the flag tells whether the file
        // carries transparency.
        alpha = (img.format & PNG_FORMAT_FLAG_ALPHA) != 0;
        // begin_read leaves decoder state in img. Here no finish_read follows to release it, so it
        // is freed by hand.
        png_image_free(&img);
    } else if (f == Format::JPG) {
        if (!decodeJpeg(data, size, true, &w, &h, nullptr)) return false;
    } else {
        return false;
    }
    // The outputs are written only after every check has passed: on false the caller's values are
    // unchanged. Null outputs are skipped.
    if (w <= 0 || h <= 0) return false;
    if (width) *width = w;
    if (height) *height = h;
    if (format) *format = f;
    if (hasAlpha) *hasAlpha = alpha;
    return true;
}

bool Image::initWithImageFile(const std::string& path) {
    std::vector<unsigned char> bytes;
    if (!readFileBytes(path, bytes)) return false;
    return initWithImageData(bytes.data(), bytes.size());
}

bool Image::initWithImageData(const unsigned char* data, std::size_t size) {
    if (!data || size == 0) return false;
    Format f = detectFormat(data, size);
    if (f == Format::PNG) {
        png_image img;
        std::memset(&img, 0, sizeof img);
        img.version = PNG_IMAGE_VERSION;
        if (!png_image_begin_read_from_memory(&img, data, size)) return false;
        // Read before the next line replaces the file's format with the wanted one; afterwards the
        // flag would be set for every PNG.
        _hasAlpha = (img.format & PNG_FORMAT_FLAG_ALPHA) != 0;
        // Makes libpng convert palette, grey and 16-bit files to four 8-bit channels.
        // PNG_IMAGE_SIZE is computed from this format, so the buffer must be sized after it is
        // set.
        img.format = PNG_FORMAT_RGBA;
        std::vector<unsigned char> px(PNG_IMAGE_SIZE(img));
        // A row stride of 0 means tightly packed rows, which alphaAt and saveToFile assume. No
        // background colour is needed since the alpha channel is kept.
        if (!png_image_finish_read(&img, nullptr, px.data(), 0, nullptr)) {
            png_image_free(&img);
            return false;
        }
        _width = static_cast<int>(img.width);
        _height = static_cast<int>(img.height);
        _rgba = std::move(px);
    } else if (f == Format::JPG) {
        int w = 0, h = 0;
        std::vector<unsigned char> px;
        if (!decodeJpeg(data, size, false, &w, &h, &px)) return false;
        _width = w;
        _height = h;
        _hasAlpha = false;
        _rgba = std::move(px);
    } else {
        return false;
    }
    _format = f;
    return _width > 0 && _height > 0;
}

// rgba must hold width * height * 4 bytes; null gives a fully transparent picture of that size.
// hasAlpha is set without looking at the pixels.
bool Image::initWithRawData(const unsigned char* rgba, int width, int height) {
    if (width <= 0 || height <= 0) return false;
    _width = width;
    _height = height;
    _hasAlpha = true;
    _format = Format::UNKNOWN;
    // Widened before multiplying: 30000 by 30000 pixels take 3.6 billion bytes, more than an int
    // holds.
    std::size_t n = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    if (rgba) {
        _rgba.assign(rgba, rgba + n);
    } else {
        _rgba.assign(n, 0);
    }
    return true;
}

// In a picture 4 wide, pixel (2, 1) has its alpha at (1 * 4 + 2) * 4 + 3 = byte 27.
unsigned char Image::alphaAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height || _rgba.empty()) return 0;
    return _rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) +
                  static_cast<std::size_t>(x)) *
                     4 +
                 3];
}

bool Image::saveToFile(const std::string& path, bool isToRGB) const {
    if (_width <= 0 || _height <= 0 || _rgba.empty()) return false;
    std::string lower = path;
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Tested on the requested path, since the temporary name ends in ".tmp". Case is ignored, so
    // "A.JPG" is a JPEG; any other extension, or none, gives a PNG.
    bool jpeg = lower.size() >= 4 && (lower.ends_with(".jpg") || lower.ends_with(".jpeg"));
    // In the same folder as the target, so the rename stays on one file system and a failed write
    // leaves an earlier picture at path intact.
    std::string tmp = path + ".tmp";
    bool ok = false;
    if (jpeg) {
        ok = writeJpeg(tmp, _rgba, _width, _height);
    } else {
        png_image img;
        std::memset(&img, 0, sizeof img);
        img.version = PNG_IMAGE_VERSION;
        img.width = static_cast<png_uint_32>(_width);
        img.height = static_cast<png_uint_32>(_height);
        if (isToRGB) {
            // libpng takes rows in the layout that img.format names, so the alpha bytes are
            // squeezed out first: pixel i moves from byte i * 4 to i * 3.
            std::vector<unsigned char> rgb(static_cast<std::size_t>(_width) * _height * 3);
            for (std::size_t i = 0, n = static_cast<std::size_t>(_width) * _height; i < n; ++i)
                std::memcpy(&rgb[i * 3], &_rgba[i * 4], 3);
            img.format = PNG_FORMAT_RGB;
            ok = png_image_write_to_file(&img, tmp.c_str(), 0, rgb.data(), 0, nullptr) != 0;
        } else {
            img.format = PNG_FORMAT_RGBA;
            ok = png_image_write_to_file(&img, tmp.c_str(), 0, _rgba.data(), 0, nullptr) != 0;
        }
    }
    std::error_code ec;
    if (!ok) {
        // The error_code overload does not throw, and a temporary file that was never created is
        // no problem.
        std::filesystem::remove(tmp, ec);
        log(LogLevel::Error, "Image::saveToFile: could not write %s", path.c_str());
        return false;
    }
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        std::filesystem::remove(tmp, ec);
        log(LogLevel::Error, "Image::saveToFile: could not move the picture to %s", path.c_str());
        return false;
    }
    // Reported only once the new picture is in place under its final name.
    FileUtils::noteFileChanged(path);
    return true;
}

} // namespace engine
