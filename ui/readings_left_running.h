#pragma once

namespace velmora {

class GamesFileReading;

// Readings still going when the window that started them closes. A reading's
// thread can be held up in the system for as long as the system pleases (a
// pipe nobody writes to, a network folder that has gone), so nobody waits for
// it: the reading is kept here, so that its thread outlives nothing it writes
// to, and deleted once its thread has ended. Used on the window's thread only.

// Takes the reading over from its parent, cancels it and keeps it until its
// thread has ended.
void leaveRunning(GamesFileReading* reading);

// At the program's end: deletes the readings whose threads have ended, and
// says whether any is still running. The program then ends at once, without
// waiting for them and without destroying its static objects under them.
bool readingsStillRunning();

} // namespace velmora
