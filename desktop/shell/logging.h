#pragma once

/// Sends the log to its file. It starts switched off, keeping the latest lines in memory for a crash report.
void setUpLogging();

void flushLog();

/// Writes the lines kept in memory, whatever their level.
void dumpLog();
