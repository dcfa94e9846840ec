#pragma once
// The pointers of the project view, drawn in code: for each tool an arrow
// (move, rotate, stretch) or a cross-hair (measure, split, entry point) with
// the tool's picture beside it, and the pointer shown while Ctrl is held with
// the move, rotate or stretch tool (a click then adds or takes away one
// sequence of the selection).

#include <QCursor>

#include <cstdint>

namespace korvane {

// The pointer of a tool (optOutils index); the arrow for any other index.
QCursor PointeurOutil2D(int16_t outil);
QCursor PointeurCtrl2D();

}  // namespace korvane
