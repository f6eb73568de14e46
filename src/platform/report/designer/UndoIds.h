#pragma once

namespace report {

/// Merge ids of the designer's undo commands: a run of commands with the
/// same id on the same targets becomes one step of the history (a row of
/// arrow-key nudges is undone at once).
enum UndoCommandId {
    NoMerge = -1,
    NudgeElements = 1,
    ResizeElementsByKey,
};

} // namespace report
