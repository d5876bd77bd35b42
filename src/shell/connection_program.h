// The batch program of the connection module: "stegblech-connection <job file> [-refresh]" reads
// a connection job, runs it and writes its print list beside the job file (<name>.OLI) and the
// PDF of it (<name>.pdf).
#pragma once

// Runs the program; returns the exit code of the position program's batch run: 1 when the print
// list and its PDF were written, 0 for the usage text, a job file that is missing, damaged or
// newer than the program (named on standard error; no print list is written), or a print list or
// PDF that could not be written (the earlier print list stays as it was).
int Run_Connection_Program(int argc, char** argv);

// Why a job file cannot be read: "fehlt", "ist beschädigt" (also a file whose last line has no
// line end: it was cut off) or "von einer neueren Programmversion geschrieben"; null when it
// reads.  The job holds the file's contents afterwards only when it could be read.
struct ConnectionJobRecord;
const char* Load_Connection_Job_For_Batch(const char* path, ConnectionJobRecord* job);
