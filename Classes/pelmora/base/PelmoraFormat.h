#pragma once
// printf-style formatting of texts that come from outside the program (language
// file, master data). The format's conversions are checked against the arguments,
// count and kind; when they disagree the text comes back unformatted, so a bad
// text can never read past what was passed.
#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

class PelmoraFormat {
public:
    using Arg = std::variant<long long, double, std::string>;

    static std::string format(const std::string& text, const std::vector<Arg>& args);

    template <class... A> static std::string format(const std::string& text, const A&... args) {
        return format(text, std::vector<Arg>{toArg(args)...});
    }

private:
    template <class T> static Arg toArg(const T& v) {
        if constexpr (std::is_floating_point_v<T>)
            return Arg(static_cast<double>(v));
        else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
            return Arg(static_cast<long long>(v));
        else
            return Arg(std::string(v));
    }
};
