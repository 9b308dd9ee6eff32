#pragma once
// The wait cursor while a command of the window waits for a file another
// program has locked (another window or the command-line tool on the same
// project): the window cannot repaint meanwhile, the cursor says why.

namespace lumivara::ui {

// Shows the wait cursor when a statement of the window's thread starts
// waiting for a lock; it goes when the window's event loop runs again, that
// is when the command has finished, however it finished.
void showWaitCursorWhileLocked();

// Makes the database connections call showWaitCursorWhileLocked.
void installLockWaitCursor();

} // namespace lumivara::ui
