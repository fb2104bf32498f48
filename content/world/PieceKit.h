#pragma once
// The level kit as prefab builders: each builds one course piece at the origin, running
// along +z from 0 with its plank tops at height 0, and a TransformConnectionsHandler whose
// connection point is where the piece ends (so pieces connect without gaps or overlaps).
#include <string>

#include "content/world/WorldStyle.h"

namespace engine {
class GameObject;
}

namespace content::world {

// The ten kinds, in the order the player meets them.
enum class PieceKind { Plain, Gap, Stack, Column, Stone, Moving, Turning, Conveyor, Decoration, Treasure };
inline constexpr int kPieceKinds = 10;
const char* PieceName(PieceKind kind);

engine::GameObject* BuildPiece(PieceKind kind, const WorldStyle& style);
// A wide plank with a flag raised on arrival and a confetti burst: the restart point.
engine::GameObject* BuildCheckpointPiece(const WorldStyle& style);
// The world's gate over the start of the finish, with a burst of confetti on arrival.
engine::GameObject* BuildFinishGate(const WorldStyle& style);
// The challenge course's special pieces.
engine::GameObject* BuildDiamondRow(const WorldStyle& style);
engine::GameObject* BuildMegaStack(const WorldStyle& style);

// Length along z of every piece (the connection point's z).
float PieceLength(PieceKind kind);

}  // namespace content::world
