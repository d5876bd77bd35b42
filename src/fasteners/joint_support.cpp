// Helpers shared by the fastener and joint checks: indents, the colon text and the bookkeeping
// of a resistance step.  No state.
#include "fasteners/joint_support.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/platform.h"
#include "fasteners/fastener_catalogue.h"
#include "printlist/printlist.h"

namespace {

// EN 1993-1-8 3.6.1(11): bolts of 8.8 and 10.9 in such a joint take hardened washers.
bool Takes_Hardened_Washers(const FastenerRecord* f) {
    const char* text = Get_Bolt_Class_Text(f->class_index);
    return f->kind == FASTENER_BOLT && (std::strcmp(text, "8.8") == 0 || std::strcmp(text, "10.9") == 0);
}

// The first part of a step's line up to its result (the result line before "U = ", the missing
// line before "Nachweis"), for a resistance used up by another force.
std::string Line_Before(const char* format, const char* at) {
    const char* end = format != nullptr ? std::strstr(format, at) : nullptr;
    return end != nullptr ? std::string(format, end) : std::string();
}

// A resistance that another force used up (JOINT_STEP_NO_RESISTANCE) under its design action: the
// check fails and its utilisation has no finite value.  The line gives E against R = 0 where there
// is an action, R = 0 alone where there is none, then "U > 1 (Widerstand 0)  nicht ok !!".  The
// shortest list, which prints no derivation, says first what used the resistance up.
void Write_Used_Up_Step(const JointStepTexts& texts, double E, const char* suffix, FILE* stream, int level) {
    if (stream == nullptr) return;
    const std::string result = Line_Before(texts.result_line, "  ê  U = "_cp) + "  ê  "_cp;
    const std::string zero = Line_Before(texts.missing_line, "  ê  Nachweis"_cp);
    const std::string note = level <= 0 && texts.used_up_note != nullptr ? texts.used_up_note : "";
    if (E > 0.001 && texts.result_line != nullptr) {
        if (!note.empty()) Write_OLI_Line(stream, (zero + note + "\n").c_str(), LinePrefixText);
        if (texts.has_suffix)
            Write_OLI_Line(stream, result.c_str(), LinePrefixText, suffix != nullptr ? suffix : "", E * texts.scale, ">",
                           0.0);
        else
            Write_OLI_Line(stream, result.c_str(), LinePrefixText, E * texts.scale, ">", 0.0);
    } else {
        Write_OLI_Line(stream, (zero + note + "  ê  "_cp).c_str(), LinePrefixText);
    }
    Write_OLI_Line(stream, "%s  %s\n", Get_Unbounded_Utilisation_Text("U"), Get_Verdict_Not_Ok());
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
    if (used_up) {
        // A resistance used up by another force (the slip resistance once the tension has taken the
        // preload): the check is carried out and fails, whatever the design action; the joint's
        // maximum and the job's take it as the unbounded utilisation, never as "nicht ermittelbar".
        Write_Used_Up_Step(texts, E, suffix, stream, level);
        Raise_Joint_U_max(record, kUnboundedUtilisation, texts.check);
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
