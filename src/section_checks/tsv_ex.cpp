// Extended TSV: the section's marks, the evaluator's input with the warping test, the call
// through the section engine's hook table, the line list and the print.
//
// No state of its own: the evaluator handle belongs to the section engine (one per f_y).
#include "section_checks/tsv_ex.h"

#include "platform/platform.h"
#include "printlist/printlist.h"
#include "section_checks/section_checks_internal.h"

namespace {

constexpr double kDegrees = 57.29577951308232;
// With the default L = 100 cm the factor gives L² / 2,400,000 = 0.0041667, so a section with I_t =
// 2400 cm⁴ counts as free of warping up to I_w = 10 cm⁶.
constexpr double kWarpingFactor = 4.1666666666666667e-7;  // 1 / 2,400,000

bool Outline_Mode() {
    return Get_DWQB_Model()->DWQBOutlineMode != 0;
}

// The input from the engine's current results.
TSVExInput Engine_Input(uint32_t options) {
    // These are the results of whatever section the engine analysed last, so the section to be
    // checked must be the current one before a check is called.
    const DWQBResults& r = Get_DWQB_Model()->results;
    // Zeroing the whole record also clears the reserved fields, which go to the evaluator as they
    // are.
    TSVExInput in{};
    in.options = options;
    in.alpha = r.alpha;
    in.y_S = r.y_s, in.z_S = r.z_s;
    in.y_M = r.y_M, in.z_M = r.z_M;
    in.L = 100.0;
    return in;
}

// The label of a line: its id and the letter of a sub-line.
void Print_Line_Label(FILE* f, const char* format_sub, const char* format_whole, const char* P,
                      const TSVExLineResult& l) {
    if (l.sub_index >= 0)
        Write_OLI_Line(f, format_sub, P, l.line_id, 'a' + l.sub_index);
    else
        Write_OLI_Line(f, format_whole, P, l.line_id);
}

}  // namespace

int Is_TSV_Ex_Section_Supported(const SectionCheckHead* head, const SectionDimensionRecord* record,
                                const char* text) {
    if (!Outline_Mode() || !head || !record || !text) return 0;
    return Is_Section_Bar(head, text) ? 0 : 1;
}

int Calc_TSV_Ex_Section_Values(const int* mode, const SectionCheckHead* head, SectionDimensionRecord* record,
                               const char* text) {
    if (!Outline_Mode() || !head || !record || !text) return 2;
    float* data = Get_Section_Method_Data(head, record);
    // Clearing comes before the bar test, so a rejected bar does not keep values from an earlier
    // marking. Only the first two of the 16 floats are touched.
    data[0] = data[1] = 0.0f;
    if (Is_Section_Bar(head, text)) return 2;
    data[0] = data[1] = 1.0f;
    const uint32_t m = mode ? static_cast<uint32_t>(*mode) : 0u;
    // The mode is stored unshifted, unlike the layout with a kind in bits 0-3, because its low
    // bits are read back as evaluator options. Mode 5 gives 0x1000005, which later means St Venant
    // only and no warping test.
    Set_Section_Method_Word(head, record, (m & TSV_WORD_MODE_MASK) | TSV_WORD_MARKED);
    return 5;
}

int Eval_TSV_Ex(const SectionInternalForces* forces, const SectionStrengths* strengths, const TSVExInput* input,
                TSVExResult* result, TSVExLineList** lines) {
    if (!forces || !strengths || !result) return 0;
    const double key = strengths->f_y;
    const intptr_t handle = Get_DWQB_Hook_Handle(&key);
    if (handle == 0) return 0;
    SectionInternalForces f = *forces;
    // The bit is added to the flags already there, so a direct caller must have initialised the
    // result; Check_TSV_Ex does that. Without a handle this point is not reached and the flags
    // stay as they were.
    result->flags |= TSV_EX_FLAG_EVALUATED;
    // From here on the evaluator gets local copies of input, forces and strengths, so the option
    // set below never reaches the caller's record.
    TSVExInput in = input ? *input : Engine_Input(0);
    // Warping may be neglected where the warping constant is small against the torsion constant
    // over the member length (closed sections): I_w <= L² I_T / 2.4e6.
    if (!(in.options & (TSV_EX_OPTION_ST_VENANT | TSV_EX_OPTION_NO_WARPING_TEST))) {
        const DWQBResults& r = Get_DWQB_Model()->results;
        // I_w and I_t come from the engine even when the caller supplies the input; only L is
        // taken from the input.
        if (r.I_w <= in.L * in.L * r.I_t * kWarpingFactor) in.options |= TSV_EX_OPTION_ST_VENANT;
    }
    SectionStrengths s = *strengths;
    return Call_DWQB_Hook_Evaluate(handle, &in, &f, &s, result, lines);
}

int Check_TSV_Ex(const SectionInternalForces* forces, const SectionStrengths* strengths, const TSVExInput* input,
                 TSVExResult* result, TSVExLineList** lines) {
    if (!result) return 0;
    *result = TSVExResult{};
    // This must follow the reset, which leaves 0.0, a value that would read as a real utilisation.
    result->U_pl = -1.0;
    if (!forces || !strengths) return 0;
    return Eval_TSV_Ex(forces, strengths, input, result, lines);
}

int Check_TSV_Ex_Section(const SectionInternalForces* forces, const SectionStrengths* strengths,
                         const SectionCheckHead* head, const SectionDimensionRecord* record, const char*,
                         TSVExResult* result, TSVExLineList** lines) {
    // The method word serves directly as the options. A null record yields word 0, so the warping
    // test then runs.
    const TSVExInput in = Engine_Input(Get_Section_Method_Word(head, record));
    return Check_TSV_Ex(forces, strengths, &in, result, lines);
}

TSVExLineList* Alloc_TSV_Ex_Line_List(TSVExLineList* list, int n) {
    // Keep the old pointer until the return value has been tested: after a null the old list still
    // exists and has to be freed.
    return Grow_Line_List(list, n);
}

void Free_TSV_Ex_Line_List(TSVExLineList* list) {
    Free_Line_List(list);
}

TSVExLineResult* Find_TSV_Ex_Line_Result(const TSVExLineList* list, int line_id) {
    // The pointer leads into the list's own array and ends with it. Sub-lines share the id of
    // their line, so for a divided line this gives the first one stored.
    return Find_Line_List_Item(list, line_id);
}

int Print_TSV_Ex_Section_Lines(FILE* stream, int, const char* prefix) {
    const char* P = prefix ? prefix : "";
    // The load only serves to make the evaluator fill the list; none of the resulting forces are
    // printed.
    const SectionInternalForces f{100.0, 0, 0, 0, 0, 0, 0, 0};
    const SectionStrengths s{23.5, 23.5};
    TSVExResult result;
    TSVExLineList* lines = nullptr;
    const int status = Check_TSV_Ex(&f, &s, nullptr, &result, &lines);
    int printed = 0;
    if (status != 0 && lines) {
        Write_OLI_Line(stream, " %sLinien des Querschnitts:\n", P);
        for (int i = 0; i < lines->count; ++i) {
            const TSVExLineResult& l = lines->items[i];
            Print_Line_Label(stream, " %s%3d%c:  ", " %s%3d:   ", P, l);
            Write_OLI_Line(stream,
                           "y╬\\s╬r = %.2f cm,  z╬\\s╬r = %.2f cm,  w╬\\s╬r = %.2f cm╬/2╬r,  t = %.2f cm,  b = %.2f cm,  %s = %.2f °\n"_cp,
                           l.y_s, l.z_s, l.w_s, l.t, l.b, "║"_cp, l.angle * kDegrees);
        }
        printed = 1;
    }
    // Freeing stands outside the condition so that a list delivered along with status 0 is
    // released too.
    Free_TSV_Ex_Line_List(lines);
    return printed;
}

int Print_TSV_Ex_Result(FILE* stream, int, const char* prefix, const SectionInternalForces* forces,
                        const TSVExResult* result, const TSVExLineList* lines) {
    if (!stream || !result) return 0;
    const char* P = prefix ? prefix : "";
    // The line tables need both the flag and a list, while the load factor below depends on its
    // own flag and is printed without them.
    if ((result->flags & TSV_EX_FLAG_EVALUATED) && lines) {
        // The factor 0.01 turns kNcm into kNm: 2500 kNcm prints as 25.00. Shear forces are already
        // in kN.
        Write_OLI_Line(stream, "%sSchnittgrößen bzgl. yz-Richtung in kN, m:  My = %.2f,  Mz = %.2f,  Vy = %.2f,  Vz = %.2f\n"_cp,
                       P, result->M_y * 0.01, result->M_z * 0.01, result->V_y, result->V_z);
        Write_OLI_Line(stream, "%sTeilschnittgrößen der Linien des Querschnitts in kN, m:\n"_cp, P);
        for (int i = 0; i < lines->count; ++i) {
            const TSVExLineResult& l = lines->items[i];
            Print_Line_Label(stream, "%s%3d%c:  ", "%s%3d:   ", P, l);
            // A weld seam shows no normal force or moments. Neither branch ends the line; the
            // shear and torsion output after it does.
            if (l.kind == 1)
                Write_OLI_Line(stream, "Schweissnaht:");
            else
                Write_OLI_Line(stream, "N = %.2f,  My = %.2f,  Mz = %.2f,", l.N, l.M_y * 0.01, l.M_z * 0.01);
            Write_OLI_Line(stream, "  Vy = %.2f,  Vz = %.2f,  T = %.2f\n", l.V_y, l.V_z, l.T * 0.01);
        }
        Write_OLI_Line(stream, "%sAusnutzungen der Linien des Querschnitts\n", P);
        for (int i = 0; i < lines->count; ++i) {
            const TSVExLineResult& l = lines->items[i];
            Print_Line_Label(stream, "%s%3d%c:  ", "%s%3d:   ", P, l);
            // For a seam the shear utilisation is the total one, so a single value is printed for
            // both.
            if (l.kind == 1)
                Write_OLI_Line(stream, "Schweissnaht:  U╬\\%s╬r = U = %.3f\n"_cp, "Í"_cp, l.U);
            else
                Write_OLI_Line(stream, "U╬\\%s╬r = %.3f,  U╬\\%s╬r = %.3f,  U = %.3f\n"_cp, "╠"_cp, l.U_1, "Í"_cp, l.U_tau,
                               l.U);
        }
    }
    if (result->flags & TSV_EX_FLAG_LOAD_FACTOR) {
        Write_OLI_Line(stream, "%smax. Lastfaktor (plast.): f╬\\pl╬r = %.3f\n"_cp, P, result->f_pl);
        if (result->flags & TSV_EX_FLAG_NO_WARPING_EQUILIBRIUM) {
            const double M_w = forces ? forces->M_w : 0.0;
            // The imbalance is the bimoment at the limit load less the part carried, with 0.0001
            // turning kNcm² into kNm². M_w = 20000, f_pl = 1.5 and B_lim = 25000 give 0.500.
            // Without forces M_w counts as zero.
            Write_OLI_Line(stream, "%sVerwölbungsungleichgewicht im Grenzzustand:  %sB = %.3f kNm╬/2╬r\n"_cp, P, "ú"_cp,
                           (M_w * result->f_pl - result->B_lim) * 0.0001);
            Write_OLI_Line(stream, "%sAusnutzung", P);
            Write_OLI_Line(stream, "%s", " (ohne Verwölbungsgleichgewicht)"_cp);
        } else {
            Write_OLI_Line(stream, "%sAusnutzung", P);
        }
        // Completes the label begun in either branch above, which is why neither writes a colon or
        // a line end.
        Write_OLI_Line(stream, ":  U╬\\pl╬r = %.3f\n"_cp, result->U_pl);
    }
    return 1;
}
