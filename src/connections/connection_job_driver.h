// Connection job driver: runs the enabled joints of a connection job in the fixed order bolted
// joint, welded joint, T-stub in tension, T-stub in compression, keeps the largest utilisation in
// the job and writes the job's print list (one chapter per joint with its drawing, input, partial
// factors and resistance checks, the result, the national-annex parameters and the regulations).
// No state of its own between runs.
#pragma once

#include <cstdio>

#include "connections/connection_job.h"

// Runs the job: links every enabled joint to it, checks it and merges its largest utilisation
// into job->maxUtilisation.  With a stream the print list is written; with null the same results
// are computed silently.  The partial factors of a standardised job are refreshed first.
void Calculate_Connection_Job(ConnectionJobRecord* job, FILE* stream);

// The job's maximum M after a joint of utilisation u: while M is not negative, a negative u
// (capacity not determinable) or a larger u is taken; a negative M stays.
double Merge_Connection_Utilisation(double M, double u);

// Mask of Print_Partial_Factor_Set for the fastener kind and categories of a bolted joint.
int Bolted_Joint_Partial_Factor_Mask(const BoltedJointRecord* joint);

// The result chapter "Ergebnis" from job->maxUtilisation and the result words of the enabled
// joints, with the job's detail level and tolerance.  Nothing for a null stream.
void Write_Connection_Job_Result(FILE* stream, const ConnectionJobRecord* job);
