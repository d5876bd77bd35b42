// Helpers shared by the fastener and joint checks of this folder: the left indent of derivation
// blocks, the colon text of formula lines and the resistance step that every single check of a
// bolted joint follows.
#pragma once

#include <cstdio>

#include "base/base.h"
#include "fasteners/bolted_joint_record.h"

// Left indent of the print list raised (or lowered) by step cm.
void Shift_OLI_Indent(double step);
// The colon text of formula lines: "" at level 1 and below, ": " above.
const char* Level_Colon(int level);
// Utilisation E / R, a value above 1 but below 1.001 taken as 1.
double Joint_Utilisation(double E, double R);
// U_max takes U when U is larger and U_max is not the fault value -1; the check's name (a static
// text, null for none) then becomes the governing check that the end result names.
void Raise_Joint_U_max(BoltedJointRecord* record, double U, const char* check);

// The texts of one resistance step: value line (level 0 without forces, "%s" and R in kN),
// fault line, skip line (each "%s" and the marks) and result line ("%s", an optional suffix
// "%s" when has_suffix, E, sign, R, U, sign; the verdict follows), E and R times scale, and the
// check's name as the end result names it when it governs.
struct JointStepTexts {
    const char* value_line;
    const char* fault_line;
    const char* skip_line;
    const char* result_line;
    int has_suffix;
    double scale;  // E and R in the printed unit: 0.001 for kN and kNm, 1 for N/mm²
    const char* check;
    // With a design action and no resistance (R below 0.001): the line that says the check
    // could not be made, which leaves the joint unverified; nullptr where a zero resistance
    // means the check is not required for this fastener (the step is skipped).
    const char* missing_line;
    // Where another force can use the resistance up (JOINT_STEP_NO_RESISTANCE): what used it up,
    // said after "R = 0" above the failed line in the shortest list, whose derivation lines are
    // not printed (" (Vorspannung durch F_t,Ed aufgehoben)"); nullptr for the other steps.
    const char* used_up_note = nullptr;
};

// EN 1993-1-8 3.6.1(10): a bolt or an injection bolt in a single-lap joint with one bolt row in
// force direction (one shear plane, no p1, the joint's switch set).  Its bearing resistance is
// limited to 1.5 f_u d t / γM2 and it needs washers under both head and nut.
bool Is_Single_Lap_One_Row_Joint(const BoltedJointRecord* record);
// The line "Unterlegscheiben unter Kopf und Mutter erforderlich (EN 1993-1-8 3.6.1(10))" of such
// a joint, for 8.8 and 10.9 with hardened washers (3.6.1(11)); nothing for any other joint.
void Write_Single_Lap_Washer_Requirement(const BoltedJointRecord* record, FILE* stream);
// When such a joint was entered with a washer on one side only: the line that names the washers
// under head and nut as a condition the engineer has to meet (purple, "EC 3-Bedingung !!"); it
// does not fail the joint.  Nothing otherwise.
void Write_Single_Lap_Washer_Condition(const BoltedJointRecord* record, FILE* stream);

// Notes the first condition that leaves the joint unverified (kept when one is noted already),
// as the summary and the job's result name it.
void Note_Joint_Unmet_Condition(BoltedJointRecord* record, const char* text);

// What a resistance routine returns where its formula left no resistance at all (a reduction
// used up by another force): the resistance is stored as 0 and the step fails, with or without
// a design action, as a check carried out: "U > 1 (Widerstand 0)", U_max unbounded
// (kUnboundedUtilisation), no fault bits.
constexpr int JOINT_STEP_NO_RESISTANCE = 2;

// Steps 4 to 6 of a resistance step after the routine ran: fault (when faulty), no check
// (R below 0.001: skipped without design action or where texts.missing_line is nullptr, else
// not verifiable: fault_bits, U_max -1 and the check named as the unmet condition), the failed
// step of faulty = JOINT_STEP_NO_RESISTANCE whatever E (U_max unbounded, the check governing) or
// utilisation E / R with its result line; U_max and result_flags as the
// step prescribes (fault_bits added on a fault).  suffix fills the result line's "%s" after
// the design action when texts.has_suffix.  level selects the value line of level 0.
void Finish_Joint_Step(BoltedJointRecord* record, const JointStepTexts& texts, int faulty, double R, double E,
                       const char* suffix, int fault_bits, FILE* stream, int level);
