#pragma once
// picojson as this game uses it: integers keep all their 64 bits (a request body merged in
// it would otherwise carry an id past 2^53 as the nearest double). The setting changes the
// library's types, so every file includes it through here.
#ifndef PICOJSON_USE_INT64
#define PICOJSON_USE_INT64
#endif
#include <picojson.h>
