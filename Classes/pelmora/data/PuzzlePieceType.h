#pragma once
// The kind of piece a mission gives; the server and the mission screen know the values.
enum class PuzzlePieceType : int {};
