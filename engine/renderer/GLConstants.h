/*
 * Defines the GL enumerants used by the engine as typed constants in its own namespace, so code
 * can name blend factors, draw modes, texture parameters and buffer bits without a GL header. GL
 * headers define the same names as macros, so one included earlier in the same translation unit
 * would break these declarations.
 */
#pragma once
// The GL constants that blend functions, texture parameters and draw calls are
// written with. Values are the GL ones, so numbers read from files and tuning
// tables (771, 0x0305, ...) mean the same here.
namespace engine {

// Values are unique only within a family: 0 is also GL_POINTS and GL_FALSE, and 1 is also GL_LINES
// and GL_TRUE.
inline constexpr unsigned GL_ZERO = 0;
inline constexpr unsigned GL_ONE = 1;
inline constexpr unsigned GL_SRC_COLOR = 0x0300;
inline constexpr unsigned GL_ONE_MINUS_SRC_COLOR = 0x0301;
inline constexpr unsigned GL_SRC_ALPHA = 0x0302;
inline constexpr unsigned GL_ONE_MINUS_SRC_ALPHA = 0x0303;
inline constexpr unsigned GL_DST_ALPHA = 0x0304;
inline constexpr unsigned GL_ONE_MINUS_DST_ALPHA = 0x0305;
inline constexpr unsigned GL_DST_COLOR = 0x0306;
inline constexpr unsigned GL_ONE_MINUS_DST_COLOR = 0x0307;

inline constexpr unsigned GL_POINTS = 0x0000;
inline constexpr unsigned GL_LINES = 0x0001;
// Six vertices make two separate triangles here, while a strip or fan needs only four.
inline constexpr unsigned GL_TRIANGLES = 0x0004;
inline constexpr unsigned GL_TRIANGLE_STRIP = 0x0005;
inline constexpr unsigned GL_TRIANGLE_FAN = 0x0006;

inline constexpr unsigned GL_TEXTURE_2D = 0x0DE1;
inline constexpr unsigned GL_TEXTURE_MAG_FILTER = 0x2800;
inline constexpr unsigned GL_TEXTURE_MIN_FILTER = 0x2801;
inline constexpr unsigned GL_TEXTURE_WRAP_S = 0x2802;
inline constexpr unsigned GL_TEXTURE_WRAP_T = 0x2803;
inline constexpr unsigned GL_NEAREST = 0x2600;
inline constexpr unsigned GL_LINEAR = 0x2601;
inline constexpr unsigned GL_LINEAR_MIPMAP_LINEAR = 0x2703;
inline constexpr unsigned GL_REPEAT = 0x2901;
inline constexpr unsigned GL_CLAMP_TO_EDGE = 0x812F;
inline constexpr unsigned GL_MIRRORED_REPEAT = 0x8370;

// Single bits meant to be ORed: colour, depth and stencil together give 0x4500.
inline constexpr unsigned GL_DEPTH_BUFFER_BIT = 0x00000100;
inline constexpr unsigned GL_STENCIL_BUFFER_BIT = 0x00000400;
inline constexpr unsigned GL_COLOR_BUFFER_BIT = 0x00004000;
inline constexpr unsigned GL_DEPTH24_STENCIL8 = 0x88F0;

inline constexpr unsigned GL_FLOAT = 0x1406;
inline constexpr unsigned GL_UNSIGNED_BYTE = 0x1401;
inline constexpr unsigned GL_FALSE = 0;
inline constexpr unsigned GL_TRUE = 1;

} // namespace engine
