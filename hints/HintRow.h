// HintRow.h: the row hint: a timed routine that taps the topmost unfinished row of the board into order.
#pragma once

#include "engine/Routine.h"
#include "hints/HintBoard.h"

// Start it on the controller (eng::Component::StartRoutine) and keep the handle to stop it at any wait.
// The board must outlive the routine.
eng::Routine HintRow(HintBoard& board);
