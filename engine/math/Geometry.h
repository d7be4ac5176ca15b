/*
 * Supplies the small value types that the scene graph measures, places and colours with. Rect is
 * built from a Vec2 and a Size, and AffineTransform maps both points and rectangles. The operators
 * == and != compare exactly, while the equals methods allow a tolerance for values that went
 * through float arithmetic. Most of it is inline or constexpr; the longer rectangle and transform
 * methods are defined in Geometry.cpp. The named constants are declared inside each type and
 * defined right after it.
 */
#pragma once
// Points, sizes, rectangles and 2D affine transforms of the scene graph.
#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0.f;
    float y = 0.f;
    constexpr Vec2() = default;
    constexpr Vec2(float ax, float ay) : x(ax), y(ay) {}

    constexpr Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(const Vec2& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(const Vec2& o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vec2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    constexpr bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(const Vec2& o) const { return !(*this == o); }

    float length() const { return std::sqrt(x * x + y * y); }
    float lengthSquared() const { return x * x + y * y; }
    float distance(const Vec2& o) const { return (*this - o).length(); }
    float dot(const Vec2& o) const { return x * o.x + y * o.y; }
    // Gives (0,0) for a vector of length 0 instead of dividing by zero, so the result is not
    // certain to have length 1. For example (3,4) becomes (0.6,0.8).
    Vec2 getNormalized() const {
        float l = length();
        return l > 0.f ? Vec2(x / l, y / l) : Vec2();
    }
    // The tolerance is absolute and applies to each axis by itself, limit included. At large
    // coordinates neighbouring floats lie further apart than 1e-4, and the test then amounts to
    // equality.
    bool equals(const Vec2& o, float eps = 1e-4f) const {
        return std::fabs(x - o.x) <= eps && std::fabs(y - o.y) <= eps;
    }
    // Declared const rather than constexpr because the type is still incomplete inside its own
    // body. The inline definitions after the struct make it a compile-time constant that many
    // sources can include.
    static const Vec2 ZERO;
    static const Vec2 ANCHOR_MIDDLE;
    static const Vec2 ANCHOR_BOTTOM_LEFT;
};
inline constexpr Vec2 Vec2::ZERO{0.f, 0.f};
inline constexpr Vec2 Vec2::ANCHOR_MIDDLE{0.5f, 0.5f};
inline constexpr Vec2 Vec2::ANCHOR_BOTTOM_LEFT{0.f, 0.f};

struct Size {
    float width = 0.f;
    float height = 0.f;
    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr Size operator*(float s) const { return {width * s, height * s}; }
    constexpr bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    constexpr bool operator!=(const Size& o) const { return !(*this == o); }
    bool equals(const Size& o, float eps = 1e-4f) const {
        return std::fabs(width - o.width) <= eps && std::fabs(height - o.height) <= eps;
    }
    static const Size ZERO;
};
inline constexpr Size Size::ZERO{0.f, 0.f};

// The origin is the corner with the smallest coordinates as long as the size is not negative. With
// a negative width getMaxX falls below getMinX, and containsPoint is false for every point.
struct Rect {
    Vec2 origin;
    Size size;
    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}

    float getMinX() const { return origin.x; }
    float getMidX() const { return origin.x + size.width * 0.5f; }
    float getMaxX() const { return origin.x + size.width; }
    float getMinY() const { return origin.y; }
    float getMidY() const { return origin.y + size.height * 0.5f; }
    float getMaxY() const { return origin.y + size.height; }
    // Edges count as inside, as a finger on the border of a button still hits it.
    bool containsPoint(const Vec2& p) const {
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    // Looks for a gap on either axis and negates the answer. Touching edges count as meeting:
    // (0,0,10,10) and (10,0,5,5) intersect, though they share no area.
    bool intersectsRect(const Rect& r) const {
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
                 r.getMaxY() < getMinY());
    }
    Rect unionWithRect(const Rect& r) const;
    constexpr bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
    // Hands its own eps to both parts, so the default here is ten times wider than that of Vec2
    // and Size.
    bool equals(const Rect& o, float eps = 1e-3f) const {
        return origin.equals(o.origin, eps) && size.equals(o.size, eps);
    }
    static const Rect ZERO;
};
inline constexpr Rect Rect::ZERO{0.f, 0.f, 0.f, 0.f};

// Column form: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
    // The defaults form the identity, so a fresh transform leaves points where they are.
    float a = 1.f, b = 0.f, c = 0.f, d = 1.f;
    float tx = 0.f, ty = 0.f;

    Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Rect apply(const Rect& r) const; // bounding box of the transformed rectangle
    // this then other: the result maps p to other.apply(this->apply(p)).
    AffineTransform concat(const AffineTransform& other) const;
    // Returns the transform unchanged when a*d - b*c is 0. A caller that depends on a true inverse
    // has to check for that itself, as the result does not show it.
    AffineTransform invert() const;
    // Compares exactly, so a transform joined with its inverse may miss by a rounding error.
    bool isIdentity() const { return a == 1.f && b == 0.f && c == 0.f && d == 1.f && tx == 0.f && ty == 0.f; }
    static const AffineTransform IDENTITY;
};
inline constexpr AffineTransform AffineTransform::IDENTITY{};

// Starts as opaque-looking white, whereas Color4B and Color4F start with all channels 0, alpha
// included.
struct Color3B {
    unsigned char r = 255, g = 255, b = 255;
    constexpr Color3B() = default;
    constexpr Color3B(unsigned char ar, unsigned char ag, unsigned char ab) : r(ar), g(ag), b(ab) {}
    constexpr bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    constexpr bool operator!=(const Color3B& o) const { return !(*this == o); }
    static const Color3B WHITE, BLACK, RED, GREEN, BLUE, YELLOW, GRAY;
};
inline constexpr Color3B Color3B::WHITE{255, 255, 255};
inline constexpr Color3B Color3B::BLACK{0, 0, 0};
inline constexpr Color3B Color3B::RED{255, 0, 0};
inline constexpr Color3B Color3B::GREEN{0, 255, 0};
inline constexpr Color3B Color3B::BLUE{0, 0, 255};
inline constexpr Color3B Color3B::YELLOW{255, 255, 0};
inline constexpr Color3B Color3B::GRAY{166, 166, 166};

struct Color4B {
    unsigned char r = 0, g = 0, b = 0, a = 0;
    constexpr Color4B() = default;
    constexpr Color4B(unsigned char ar, unsigned char ag, unsigned char ab, unsigned char aa)
        : r(ar), g(ag), b(ab), a(aa) {}
    constexpr Color4B(const Color3B& c, unsigned char aa) : r(c.r), g(c.g), b(c.b), a(aa) {}
    constexpr bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    constexpr bool operator!=(const Color4B& o) const { return !(*this == o); }
    static const Color4B WHITE, BLACK;
};
inline constexpr Color4B Color4B::WHITE{255, 255, 255, 255};
inline constexpr Color4B Color4B::BLACK{0, 0, 0, 255};

struct Color4F {
    float r = 0.f, g = 0.f, b = 0.f, a = 0.f;
    constexpr Color4F() = default;
    constexpr Color4F(float ar, float ag, float ab, float aa) : r(ar), g(ag), b(ab), a(aa) {}
    // Scales 0..255 to 0..1, so 51 becomes 0.2 and 255 becomes exactly 1. It is explicit so that a
    // byte colour does not turn into a float colour unnoticed.
    constexpr explicit Color4F(const Color4B& c)
        : r(c.r / 255.f), g(c.g / 255.f), b(c.b / 255.f), a(c.a / 255.f) {}
    constexpr bool operator==(const Color4F& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

// GL blend factors as the GL constants.
struct BlendFunc {
    // The defaults equal ALPHA_PREMULTIPLIED, which expects colours already multiplied by their
    // alpha: source 0.4 with alpha 0.5 over 0.4 gives 0.4 + 0.5 * 0.4 = 0.6.
    unsigned src = 1;      // GL_ONE
    unsigned dst = 0x0303; // GL_ONE_MINUS_SRC_ALPHA
    constexpr bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    constexpr bool operator!=(const BlendFunc& o) const { return !(*this == o); }
    static const BlendFunc DISABLE, ALPHA_PREMULTIPLIED, ALPHA_NON_PREMULTIPLIED, ADDITIVE;
};
// The source replaces what is there, because the destination is multiplied by 0.
inline constexpr BlendFunc BlendFunc::DISABLE{1, 0};
inline constexpr BlendFunc BlendFunc::ALPHA_PREMULTIPLIED{1, 0x0303};
inline constexpr BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED{0x0302, 0x0303};
// The source is weighted by its alpha and the destination kept whole, so overlapping draws add up
// and grow brighter.
inline constexpr BlendFunc BlendFunc::ADDITIVE{0x0302, 1};

} // namespace engine
