#pragma once
// Where the player stands in the beginner lessons; 0 while they run, 2 once the course is over.
#include <cstdint>

enum LessonStatus : std::int32_t {};
