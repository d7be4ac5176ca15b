#pragma once
// The typed reads of replies and rows, and the text helpers, that PartsBaseObj offers as
// statics. They live on the tables' floor so requests, rules and tables can use them
// without reaching up to the views; PartsBaseObj inherits them, so
// PartsBaseObj::getDataInt still reads the same.
#include <string>

#include "engine/base/Value.h"

class PartsBaseReader {
public:
    // Text helpers.
    // long long, not long: long is 32 bits on some device targets, and the totals of a
    // receipt are 64-bit; a narrower parameter, or a caller's cast to long, would show them
    // wrapped.
    static std::string longToStringWithComma(long long value, bool withSign);
    static std::string trim(const std::string& text);
    static std::string Dastrel_TrimSpaceString(const std::string& text);
    // 1 empty, 2 only spaces, 3 longer than maxLength UTF-16 units, 0 acceptable.
    static int Dastrel_CheckInputString(const char* text, int maxLength);
    static std::string insertNewLine(const char* text, int count);
    static int wlen(const char* text);
    static int wlentobyte(const char* text, unsigned count);

    // Typed reads with defaults (0 for a missing key). A number is kept within the type's
    // range as it is read and a text that is no number reads as 0; either is logged in one
    // line with the key. The number 1e308 reads as the limit; a text by its leading digits
    // ("1e308" as 1, "12ab" as 12).
    static int getDataInt(const engine::ValueMap& map, const std::string& key);
    static long long getDataLL(const engine::ValueMap& map, const std::string& key);
    // A quantity (a count, a balance, a level, a price): the same, and never below 0 (docs/
    // requests.md): a negative count from a reply would drive loops, sizes and balances below
    // nothing.
    static int getDataCount(const engine::ValueMap& map, const std::string& key);
    static long long getDataCountLL(const engine::ValueMap& map, const std::string& key);
    static float getDataFloat(const engine::ValueMap& map, const std::string& key);
    static bool getDataBool(const engine::ValueMap& map, const std::string& key);
    static std::string getDataStr(const engine::ValueMap& map, const std::string& key);
    static const engine::ValueVector& getDataVec(const engine::ValueMap& map, const std::string& key);
    static const engine::ValueMap& getDataMap(const engine::ValueMap& map, const std::string& key);
    static void dispValueMap(const engine::ValueMap&) {}

    // The empty answers; they name the constants' one copy.
    static const engine::ValueVector& _retVec;
    static const engine::ValueMap& _retMap;
};
