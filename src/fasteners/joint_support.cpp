// Helpers shared by the fastener and joint checks: indents, the colon text and the bookkeeping
// of a resistance step.  No state.
#include "fasteners/joint_support.h"

#include <cstdarg>
#include <cstdio>

#include "platform/platform.h"
#include "printlist/printlist.h"

void Shift_OLI_Indent(double step) { Set_OLI_Left_Indent(Get_OLI_Left_Indent() + step); }

const char* Level_Colon(int level) { return level >= 2 ? ": " : ""; }

double Joint_Utilisation(double E, double R) {
    double U = E / R;
    return U > 1.0 && U < 1.001 ? 1.0 : U;
}

void Raise_Joint_U_max(BoltedJointRecord* record, double U, const char* check) {
    if (U > record->U_max && record->U_max > -0.1) {
        record->U_max = U;
        record->governing_check = check;
    }
}

void Note_Joint_Unmet_Condition(BoltedJointRecord* record, const char* text) {
    if (record == nullptr || text == nullptr || record->unmet_condition[0] != '\0') return;
    std::snprintf(record->unmet_condition, sizeof record->unmet_condition, "%s", text);
}

void Finish_Joint_Step(BoltedJointRecord* record, const JointStepTexts& texts, int faulty, double R, double E,
                       const char* suffix, int fault_bits, FILE* stream, int level) {
    if (!record->forces_given) {
        if (level == 0 && texts.value_line != nullptr) Write_OLI_Line(stream, texts.value_line, LinePrefixText, R * texts.scale);
        if (faulty) record->result_flags |= fault_bits;
        return;
    }
    if (faulty) {
        Write_OLI_Line(stream, texts.fault_line, LinePrefixText, Get_Verdict_Failed_Marks());
        record->U_max = -1.0;
        record->result_flags |= fault_bits;
        return;
    }
    if (R < 0.001) {
        if (E <= 0.001 || texts.missing_line == nullptr) {
            Write_OLI_Line(stream, texts.skip_line, LinePrefixText, Get_Verdict_Warning_Marks());
            return;
        }
        // A design action that no resistance was computed for: the joint is not verified.
        Write_OLI_Line(stream, texts.missing_line, LinePrefixText, Get_Verdict_Failed_Marks());
        char text[JOINT_CONDITION_SIZE];
        std::snprintf(text, sizeof text, "%s nicht nachweisbar"_cp, texts.check);
        Note_Joint_Unmet_Condition(record, text);
        record->U_max = -1.0;
        record->result_flags |= fault_bits;
        return;
    }
    double U = Joint_Utilisation(E, R);
    const char* sign_E_R = Get_Relation_Sign_LE(static_cast<float>(E), static_cast<float>(R));
    const char* sign_U = Get_Utilisation_Sign(U, record->tolerance);
    if (texts.has_suffix)
        Write_OLI_Line(stream, texts.result_line, LinePrefixText, suffix != nullptr ? suffix : "", E * texts.scale,
                       sign_E_R, R * texts.scale, U, sign_U);
    else
        Write_OLI_Line(stream, texts.result_line, LinePrefixText, E * texts.scale, sign_E_R, R * texts.scale, U,
                       sign_U);
    Write_OLI_Line(stream, "%s\n", Get_Utilisation_Tail(U, record->tolerance));
    Raise_Joint_U_max(record, U, texts.check);
}
