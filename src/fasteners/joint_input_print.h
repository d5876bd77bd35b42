// Input protocol of a bolted joint in the print list: the fastener, the connected plates (eye
// bars of a pin joint, steel plate and concrete section of an anchor-bolt joint), the filler
// plate or grout layer, and the section "Nachweise" with the joint type, the categories and
// their switched-on checks, the design forces per fastener and the check parameters.
#pragma once

#include <cstdio>

#include "fasteners/bolted_joint_record.h"

// Writes the input of the joint; detail (the additional-information setting) is handed to the
// printers of the fastener, plates and material.  Nothing for a null record or stream; the
// left indent is as before.
void Print_Bolted_Joint_Input(const BoltedJointRecord* record, FILE* stream, int detail);
