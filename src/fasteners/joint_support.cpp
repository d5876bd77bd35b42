// Helpers shared by the fastener and joint checks: indents, the colon text and the bookkeeping
// of a resistance step.  No state.
#include "fasteners/joint_support.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "platform/platform.h"
#include "fasteners/fastener_catalogue.h"
#include "printlist/printlist.h"

namespace {

// EN 1993-1-8 3.6.1(11): bolts of 8.8 and 10.9 in such a joint take hardened washers.
bool Takes_Hardened_Washers(const FastenerRecord* f) {
    const char* text = Get_Bolt_Class_Text(f->class_index);
    return f->kind == FASTENER_BOLT && (std::strcmp(text, "8.8") == 0 || std::strcmp(text, "10.9") == 0);
}

}  // namespace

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

bool Is_Single_Lap_One_Row_Joint(const BoltedJointRecord* r) {
    const int kind = r->fastener.kind;
    return (kind == FASTENER_BOLT || kind == FASTENER_INJECTION_BOLT) && r->shear_planes == 1 && r->p1 < 0.001 &&
           (r->joint_flags & JOINT_SINGLE_LAP_ONE_ROW) != 0;
}

void Write_Single_Lap_Washer_Requirement(const BoltedJointRecord* r, FILE* stream) {
    if (stream == nullptr || !Is_Single_Lap_One_Row_Joint(r)) return;
    Write_OLI_Line(stream,
                   "%s1-schnittiger Anschluss mit einer Schraubenreihe: Unterlegscheiben unter Kopf und Mutter erforderlich (EN 1993-1-8 3.6.1(10))"_cp,
                   LinePrefixText);
    if (Takes_Hardened_Washers(&r->fastener)) Write_OLI_Line(stream, ", gehärtet für FK %s (3.6.1(11))"_cp,
                                                             Get_Bolt_Class_Text(r->fastener.class_index));
    Write_OLI_Line(stream, "\n");
}

void Write_Single_Lap_Washer_Condition(const BoltedJointRecord* r, FILE* stream) {
    if (stream == nullptr || !Is_Single_Lap_One_Row_Joint(r) || r->fastener.washer_sides >= 2) return;
    Write_OLI_Line(stream, "%sUnterlegscheibe einseitig eingegeben: %sUnterlegscheiben unter Kopf und Mutter anordnen (EN 1993-1-8 3.6.1(10))  %s\n"_cp,
                   LinePrefixText, Takes_Hardened_Washers(&r->fastener) ? "gehärtete "_cp : "", Get_Verdict_EC3_Condition());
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
    const bool used_up = faulty == JOINT_STEP_NO_RESISTANCE && texts.missing_line != nullptr;
    if (faulty && !used_up) {
        Write_OLI_Line(stream, texts.fault_line, LinePrefixText, Get_Verdict_Failed_Marks());
        record->U_max = -1.0;
        record->result_flags |= fault_bits;
        return;
    }
    if (R < 0.001) {
        if (!used_up && (E <= 0.001 || texts.missing_line == nullptr)) {
            Write_OLI_Line(stream, texts.skip_line, LinePrefixText, Get_Verdict_Warning_Marks());
            return;
        }
        // A design action that no resistance was computed for, or a resistance used up by
        // another force: the joint is not verified.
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
