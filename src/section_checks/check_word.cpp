// The check word of the cross-section check and the step that runs its plastic method.
#include "section_checks/check_word.h"

#include <cmath>
#include <cstring>

#include "base/base.h"
#include "catalogues/catalogues.h"
#include "platform/platform.h"
#include "printlist/printlist.h"
#include "section_checks/check_internal.h"
#include "section_checks/plastic_method_hooks.h"
#include "section_checks/plo_method.h"

namespace {

// The rolled-profile source code of the head (0 for an imported section).
int Source_Code(const CheckSectionRef& in) {
    // The 0 makes the "source > 0" tests in Calc_Section_Check_Word fail, so an imported section
    // is never looked up as a rolled profile.
    return in.head->calc.type_code == SECTION_TYPE_IMPORTED ? 0 : in.head->calc.catalogue_number;
}

// Profile type of the rolled profile named in the profile text.
int Rolled_Profile_Type(const CheckSectionRef& in) {
    char name[SECTION_TEXT_SIZE];
    // The text has to be readable over its full SECTION_TEXT_SIZE bytes. The last copied byte is
    // overwritten with the terminator, so a name that fills the field loses its last character but
    // still ends.
    std::memcpy(name, in.text + SECTION_TEXT_PREFIX, SECTION_TEXT_SIZE - SECTION_TEXT_PREFIX);
    name[SECTION_TEXT_SIZE - SECTION_TEXT_PREFIX - 1] = '\0';
    Trim_Blanks(name);
    return Get_Profile_Type(name);
}

bool TSV_Kind_Admitted(uint32_t method_word) {
    const uint32_t kind = method_word & METHOD_WORD_KIND;
    return kind == 1 || kind == 2 || kind == 3 || kind == 14 || kind == 15;
}

// The plastic level after a valid plastic utilisation.
int Level_After(const CheckRun& run, int level) {
    // The utilisation is tested first; the equivalent stress counts only while U_pl is at most
    // 0.999. U_pl = 1.0 gives 2 with method flag 4 and 1 without, and U_pl = 0.95 with a stress of
    // 1.01 f_yd gives 1. A level reached before is never lowered.
    int next = level;
    if (run.U_pl > 0.999)
        next = (run.method_flags & 4) ? 2 : 1;
    else if (run.sigma_v_max > 1.001 * run.f_yd)
        next = 1;
    return next > level ? next : level;
}

// A method that cannot evaluate the section: its bit and bit 7 go, the fallback set comes.
void Switch_Off(CheckRun& run, uint32_t method_bit) {
    // Clearing comes before adding, so a bit that is also part of the fallback set ends up set.
    run.check_word &= ~(method_bit | CHECK_WORD_EL750);
    run.check_word |= run.fallback;
}

void Trace(const CheckRun& run, const char* text) {
    if (run.trace) Write_OLI_Line(run.trace, text, kTracePrefix);
}

// Plane check from N, V_z and M_y alone. A status other than INTERACTION_CHECKED swaps the method
// for the fallback checks; otherwise utilisation, limit moment and level are taken over.
void Closed_Form_Step(CheckRun& run) {
    const CheckSectionRef& in = run.input;
    InteractionValues values{};
    for (int i = 0; i < 6; ++i) values.b[i] = in.record->closed_form[i];
    // Only this value is divided by gamma_M0 here. The division works on the local copy, so the
    // record stays as it was for the next line of forces.
    values.b[4] /= run.gamma_M0;
    double M_gr = 0, U = 0, pair[2] = {0, 0};
    int exceeded = 0;
    const double N = run.forces_input[0], V_z = run.forces_input[2], M_y = run.forces_input[4];
    const int status = Check_Section_Type_Interaction(N, M_y, V_z, &values, in.head->shape_kind, &M_gr, &exceeded, &U, pair);
    if (status != INTERACTION_CHECKED) {
        run.result_flags |= CHECK_RESULT_CLOSED_FORM_FAILED;
        // Level and utilisation are cleared so that no earlier value passes for a result of this
        // method.
        run.level = 0;
        run.U_pl = 0;
        Switch_Off(run, CHECK_WORD_CLOSED_FORM);
        if (!run.trace) return;
        Write_OLI_Line(run.trace, "%s╬bFehler╬r in Interaktion:  "_cp, kTracePrefix);
        switch (status) {
        // On failure the pair holds the ratio found and the limit it exceeds, which the trace
        // prints side by side.
        case 1: Write_OLI_Line(run.trace, "N / N╬\\pl╬r = %.2f > %.2f"_cp, pair[0], pair[1]); break;
        case 2:
            Write_OLI_Line(run.trace, "%s / %s╬\\pl╬r = %.2f > %.2f"_cp, run.symbols.shear, run.symbols.shear, pair[0], pair[1]);
            break;
        case 3: Write_OLI_Line(run.trace, "N╬\\0╬r / N╬\\pl╬r = %.2f > %.2f"_cp, pair[0], pair[1]); break;
        case 4: Write_OLI_Line(run.trace, "M / M╬\\pl╬r = %.2f > %.2f"_cp, pair[0], pair[1]); break;
        default: Write_OLI_Line(run.trace, "unbekannter Fehler !!!"); break;
        }
        Write_OLI_Line(run.trace, "\n");
        return;
    }
    run.U_pl = U;
    // The level is set afresh here, whereas Level_After keeps a higher one from before.
    run.level = run.U_pl > 0.999 ? ((run.method_flags & 4) ? 2 : 1) : run.sigma_v_max > 1.001 * run.f_yd ? 1 : 0;
    run.M_gr = M_gr;
    run.result_flags |= CHECK_RESULT_CLOSED_FORM;
    if (run.trace)
        Write_OLI_Line(run.trace, "%sAusnutzung aus Interaktion:  M╬\\gr╬r = %.2f kNm  %s  U╬\\%s╬r = %.3f\n"_cp,
                       kTracePrefix, M_gr, "ê"_cp, "╠"_cp, run.U_pl);
}

// The forces of the plastic methods (kN, kNcm, kNcm²), turned as the generator turned them.
void Method_Forces(const CheckRun& run, double forces[8]) {
    const double* f = run.forces_input;
    // Entries 3 to 6 go from kNm to kNcm and entry 7 from kNm² to kNcm², so 12 kNm becomes 1200.
    const double values[8] = {f[0], f[1], f[2], 100 * f[3], 100 * f[4], 100 * f[5], 100 * f[6], 1e4 * f[7]};
    std::memcpy(forces, values, sizeof values);
    const GeneratorTables* t = Get_Generator_Tables();
    // The angle and the force type come from the last generated section, so the section of this
    // run has to be generated before. Forces used as given are not turned.
    if (t->force_type != GENERATOR_FORCES_AS_GIVEN) Transform_Section_Internal_Forces(forces, Check_Section_Results().alpha, t->force_type);
}

PlasticMethodSection Method_Section(const CheckRun& run) {
    const DWQBResults& r = Check_Section_Results();
    return PlasticMethodSection{run.input.record->method_word, r.alpha, r.y_s, r.z_s, r.y_M, r.z_M,
                                run.input.record->method_data[2], 100.0};
}

// The result of a valid plastic utilisation.
void Take_Plastic_Result(CheckRun& run, double U, double M_gr) {
    // U_pl has to be stored first, because Level_After reads it from the run.
    run.U_pl = U;
    run.level = Level_After(run, run.level);
    run.result_flags |= CHECK_RESULT_PLASTIC;
    run.M_gr = M_gr;
}

// The strain iteration (bit 22) or the extended TSV (bit 24): both evaluate the analysed section
// under its forces and give a result whose bit 24 makes the utilisation and the limit moment valid.
void Line_Method_Step(CheckRun& run, bool strain_iteration, void** lines) {
    const PlasticMethodHooks& hooks = Get_Plastic_Method_Hooks();
    double forces[8];
    Method_Forces(run, forces);
    PlasticMethodSection section = Method_Section(run);
    PlasticResultCopy result{};
    // The status stays 0 when no hook is installed, so a missing method ends in the same fallback
    // as a failed one.
    int status = 0;
    if (strain_iteration) {
        // The section's own material: an aluminium alloy brings its own modulus (70 000 N/mm²),
        // which sets the elastic strains of the limit state; the steel catalogue has no entry
        // for an aluminium grade id.
        PLOMaterial m{};
        Make_PLO_Material(run.f_y, run.f_yd, run.grade_id, run.code == CHECK_STANDARD_EN1999, run.input.record->method_data, &m);
        const double material[7] = {m.f_d, m.f_y, m.E, m.limit_strain, m.hardening, m.option_value, m.iteration};
        if (hooks.calc_plo_limit_state) status = hooks.calc_plo_limit_state(forces, material, &section, &result, lines);
    } else {
        // The extended method runs with tolerance 0, while the strain iteration keeps what
        // Method_Section filled in.
        section.tolerance = 0;
        // The factor 0.1 turns N/mm² into kN/cm² to match forces in kN and kNcm: 235 becomes 23.5.
        const double strengths[2] = {0.1 * run.f_y, 0.1 * run.f_yd};
        if (hooks.check_tsv_ex) status = hooks.check_tsv_ex(forces, strengths, &section, &result, lines);
    }
    if (status == 0) {
        run.result_flags |= CHECK_RESULT_PLASTIC_FAILED;
        Switch_Off(run, strain_iteration ? CHECK_WORD_STRAIN_ITERATION : CHECK_WORD_EXTENDED_TSV);
        Trace(run, strain_iteration ? "%s╬bUnbekannter Fehler╬r im Verfahren der Dehnungsiteration !!!\n"_cp
                                    : "%s╬bUnbekannter Fehler╬r im Teilschnittgrößen-Verfahren !!!\n"_cp);
        return;
    }
    // The copy is stored before the validity test, so the caller can also read the flags of a
    // result that is not valid.
    if (run.result) (strain_iteration ? run.result->plo : run.result->tsv_ex) = result;
    if (result.flags & METHOD_WORD_ADMITTED) {
        // The two methods put utilisation and limit moment at different places of the value list.
        // The limit moment comes in kNcm, and the factor 0.01 brings its absolute value to the kNm
        // of M_gr.
        const double U = strain_iteration ? result.values[3] : result.values[1];
        const double M_limit = strain_iteration ? result.values[15] : result.values[6];
        Take_Plastic_Result(run, U, std::fabs(M_limit) * 0.01);
    }
    const auto print = strain_iteration ? hooks.print_plo_result : hooks.print_tsv_ex_result;
    if (run.trace && print) print(run.trace, 0, kTracePrefix, forces, &result, lines ? *lines : nullptr);
}

// Why a TSV result is not complete, by its low flag bits.
void Trace_TSV_Result(const CheckRun& run, const PlasticResultCopy& r, bool valid) {
    if (!run.trace) return;
    const uint32_t kind = run.input.record->method_word & METHOD_WORD_KIND;
    const char* text = nullptr;
    // The flags are tested in a fixed order and the first missing one names the reason. Flags 0x11
    // have 0x10 and 0x1 but lack 0x2, so the bending text is printed, whose wording depends on the
    // kind.
    if (!(r.flags & 0x10))
        text = "%s╬bDer Querschnitt kann nicht nachgewiesen werden !!!╬r\n"_cp;
    else if (!(r.flags & 0x1))
        text = "%s╬bDie Schubspannungen können vom Querschnitt nicht aufgenommen werden !!!╬r\n"_cp;
    else if (!(r.flags & 0x2))
        text = kind == 1 || kind == 14 || kind == 15
                   ? "%s╬bDie Biegemomente können vom Querschnitt (mit Schub) nicht aufgenommen werden !!!╬r\n"_cp
                   : "%s╬bDie Gurtbiegemomente können vom Querschnitt (mit Schub) nicht aufgenommen werden !!!╬r\n"_cp;
    else if (!(r.flags & 0x4))
        text = "%s╬bDie Normalkraft kann vom Querschnitt (mit Schub und Gurtbiegung) nicht aufgenommen werden !!!╬r\n"_cp;
    else if (!(r.flags & 0x8))
        text = "%s╬bDas y-Moment kann vom Querschnitt (mit Schub, Gurtbiegung und Normalkraft) nicht aufgenommen werden !!!╬r\n"_cp;
    else if (!valid)
        text = "%s╬bUnbekannter Fehler╬r in Teilschnittgrößenverfahren !!!\n"_cp;
    if (text) Write_OLI_Line(run.trace, text, kTracePrefix);
    // This line depends on validity alone, so a valid result with a missing low flag prints its
    // reason without announcing the elastic check.
    if (!valid) Write_OLI_Line(run.trace, "%s╬bDer Nachweis wird elastisch geführt !!!\n"_cp, kTracePrefix);
}

void TSV_Step(CheckRun& run) {
    const PlasticMethodHooks& hooks = Get_Plastic_Method_Hooks();
    double forces[8];
    Method_Forces(run, forces);
    if (!(run.check_word & CHECK_WORD_NO_LIMITATION)) {
        // Plastic moments limited to 1.25 times the elastic ones: M times 0.8 α_pl above 1.25.
        const double a_y = run.input.record->method_data[14], a_z = run.input.record->method_data[15];
        // With α_pl = 1.5 the factor is 1.2, so 100 is checked as 120. Comparing 1.2 M with 1.5
        // M_el is the same as comparing M with 1.25 M_el. At 1.25 the factor is exactly 1, so
        // there is no jump at the limit.
        if (a_y > 1.25) forces[GENERATOR_FORCE_MY] *= 0.8 * a_y;
        if (a_z > 1.25) forces[GENERATOR_FORCE_MZ] *= 0.8 * a_z, forces[GENERATOR_FORCE_MW] *= 0.8 * a_z;
    }
    const double strengths[2] = {0.1 * run.f_y, 0.1 * run.f_yd};
    PlasticResultCopy result{};
    const int status = hooks.check_tsv_section ? hooks.check_tsv_section(forces, strengths, run.input.head, run.input.record, run.input.text, &result) : 0;
    if (status == 0) {
        run.result_flags |= CHECK_RESULT_PLASTIC_FAILED;
        Switch_Off(run, CHECK_WORD_TSV);
        Trace(run, "%s╬bUnbekannter Fehler╬r in Teilschnittgrößenverfahren !!!\n"_cp);
        return;
    }
    if (run.result) run.result->tsv = result;
    if (run.trace && hooks.print_tsv_result) hooks.print_tsv_result(run.trace, 0, kTracePrefix, &result);
    const bool valid = (result.flags & METHOD_WORD_ADMITTED) != 0;
    Trace_TSV_Result(run, result, valid);
    // Here a result without the valid bit counts as a failure, just like status 0, and brings in
    // the fallback checks.
    if (!valid) {
        run.result_flags |= CHECK_RESULT_PLASTIC_FAILED;
        Switch_Off(run, CHECK_WORD_TSV);
        return;
    }
    // The sign of the turned M_y selects the limit moment, and zero takes the second value. The
    // scaling above uses positive factors and cannot change that sign.
    const double M_limit = forces[GENERATOR_FORCE_MY] < 0 ? result.values[21] : result.values[22];
    Take_Plastic_Result(run, result.values[37], std::fabs(M_limit) * 0.01);
}

}  // namespace

int Get_Check_Option(const SectionDimensionRecord* record, int field, int standard_code) {
    if (record == nullptr || field < 0 || field >= SECTION_CHECK_OPTION_FIELDS) return 0;
    // Each field packs two options: the upper 16 bits for codes 1 and 2, the lower for the others.
    // 0x00030001 reads as 3 for code 1 and as 1 for DIN 18800. The upper half keeps its sign, so
    // 0xFFFF there gives -1, while in the lower half it gives 65535.
    const int32_t value = static_cast<int32_t>(record->check_options[field]);
    return standard_code == 1 || standard_code == 2 ? value >> 16 : value & 0xFFFF;
}

// 65537 is 0x10001, so a value from 0 to 65535 lands in both halves: 3 becomes 0x00030003, which
// Get_Check_Option reads as 3 for any code.
unsigned Make_Check_Option(int value) { return static_cast<unsigned>(value) * 65537u; }

uint32_t Get_Check_Fallback_Set(int standard_code) {
    return standard_code == 1 ? CHECK_FALLBACK_EN1993 : CHECK_FALLBACK_OTHER;
}

// Collects the wished checks from the record's options, then takes out what the section does not
// admit, and adds the buckling bits last. Run_Plastic_Methods later works on this word and may
// change it when a method fails.
uint32_t Calc_Section_Check_Word(const SectionCheckOptions* options, const SectionCheckHead* head, const char* text,
                                 const SectionDimensionRecord* record, int spatial) {
    if (head == nullptr || record == nullptr || text == nullptr) return 0;
    const CheckSectionRef in{head, record, text};
    const CheckSectionRef* input = &in;
    const int code = Check_Standard_Code(options);
    const uint32_t standard = options ? options->standard_word : 0;
    const uint32_t case_word = options ? options->case_word : 0;
    const int type_code = input->head->calc.type_code, source = Source_Code(*input);
    const int method = Get_Check_Option(record, CHECK_OPTION_METHOD, code);
    const int ct = Get_Check_Option(record, CHECK_OPTION_CT, code);
    const int elastic = Get_Check_Option(record, CHECK_OPTION_ELASTIC, code);
    const int extras = Get_Check_Option(record, CHECK_OPTION_EXTRAS, code);
    const uint32_t fallback = Get_Check_Fallback_Set(code);
    uint32_t w = 0;
    bool sections = true;
    // A section given by values gets at most the sigma check, when bit 0 or 2 of the elastic
    // option is set. In the plane case that is the whole word; in the spatial case the buckling
    // bits below can still join.
    if (type_code < 0) {
        if (!(standard & CHECK_NO_SECTION_CHECKS) && (elastic & 0x5)) w = CHECK_WORD_SIGMA;
        if (!spatial) return w;
        sections = false;
    } else if (standard & CHECK_NO_SECTION_CHECKS) {
        sections = false;
    }
    if (sections) {
        static const uint32_t method_bits[] = {0, CHECK_WORD_CLOSED_FORM, 0, CHECK_WORD_TSV, CHECK_WORD_STRAIN_ITERATION,
                                               CHECK_WORD_EXTENDED_TSV};
        // The range test guards the table index. Methods 0 and 2 set no bit.
        if (method >= 1 && method <= 5) w |= method_bits[method];
        if (ct) w |= CHECK_WORD_CT;
        // Bits 0 to 2 of the elastic option move to bits 2 to 4, and those of the extras to bits 5
        // to 7. An elastic option of 5 gives 0x14, extras of 4 give 0x80.
        w |= static_cast<uint32_t>(elastic & 0x7) << 2;
        w |= static_cast<uint32_t>(extras & 0x7) << 5;
        if ((case_word & CHECK_CASE_FIRE_ALLOWED) && (extras & 0x2000)) w |= CHECK_WORD_FIRE;
        // Admission of the method by the section.
        const uint32_t removal = fallback | CHECK_WORD_CLOSED_FORM;
        const bool admitted = (input->record->method_word & METHOD_WORD_ADMITTED) != 0;
        // Acts only when the method's bit is set. A kept method may also take over the switch that
        // lifts the limit on plastic moments; a refused one is replaced by the fallback set.
        const auto keep_or_fall_back = [&](uint32_t bit, bool keep) {
            if (!(w & bit)) return;
            if (keep) {
                w &= ~removal;
                if (extras & 0x1000) w |= CHECK_WORD_NO_LIMITATION;
            } else {
                w = (w & ~bit) | fallback;
            }
        };
        if (w & CHECK_WORD_CLOSED_FORM) {
            // The closed form exists only in the plane case and for shape kinds 1 to 5. Any other
            // section goes to the fallback checks.
            if (!spatial && input->head->shape_kind >= 1 && input->head->shape_kind <= 5)
                w &= ~(fallback | CHECK_WORD_TSV);
            else
                w = (w & ~CHECK_WORD_CLOSED_FORM) | fallback;
        }
        keep_or_fall_back(CHECK_WORD_TSV, admitted && TSV_Kind_Admitted(input->record->method_word));
        keep_or_fall_back(CHECK_WORD_STRAIN_ITERATION, admitted);
        keep_or_fall_back(CHECK_WORD_EXTENDED_TSV, admitted);
        // This has to follow the admission steps, which can still remove or bring back these bits.
        if (w & (CHECK_WORD_EL747 | CHECK_WORD_EL749 | CHECK_WORD_EL750)) {
            w |= CHECK_WORD_REASONS;
            // The EL750 check stays only for a rolled profile of type 1; Source_Code rules out
            // imported sections.
            if (!(source > 0 && Rolled_Profile_Type(*input) == 1)) w &= ~CHECK_WORD_EL750;
        }
        if (w & CHECK_WORD_CT) {
            // The type comes from the profile name for a rolled profile, else from the section's
            // own type code. Types 11 and 12 get no c/t check.
            const int profile_type = source > 0 ? Rolled_Profile_Type(*input) : type_code;
            if (profile_type == 11 || profile_type == 12) w &= ~CHECK_WORD_CT;
        }
    }
    // The buckling bits do not depend on the section checks, so they are also set when those are
    // switched off.
    if (code == 1 && !(standard & CHECK_NO_BUCKLING)) {
        // With the first axis excluded, a spatial check gets neither bit 1 nor bit 2 of buckling,
        // while a plane check can still get bit 2. The further buckling check below is not
        // affected.
        if (!spatial || !(standard & CHECK_NO_FIRST_BUCKLING)) {
            if (extras & 0x200) w |= CHECK_WORD_BUCKLING_2;
            if ((extras & 0x100) && !(standard & CHECK_NO_FIRST_BUCKLING)) w |= CHECK_WORD_BUCKLING_1;
        }
        if (extras & 0x400) w |= CHECK_WORD_BUCKLING_FURTHER;
    }
    return w;
}

void Run_Plastic_Methods(CheckRun& run) {
    // The closed form runs first and may change the check word on failure; the tests below read
    // the word as it then stands.
    if ((run.check_word & CHECK_WORD_CLOSED_FORM) && !run.spatial) Closed_Form_Step(run);
    KeptPlasticResults* kept = Get_Kept_Plastic_Results();
    // Line lists are requested only when somebody keeps or prints them; otherwise the method gets
    // a null pointer.
    const bool with_lines = kept != nullptr || run.trace != nullptr;
    void* plo_lines = nullptr;
    void* ex_lines = nullptr;
    bool ran = false;
    // A line list that nobody keeps served the trace only and goes at once.
    const PlasticMethodHooks& hooks = Get_Plastic_Method_Hooks();
    // The strain iteration takes precedence, and the extended method runs only without it.
    if (run.check_word & CHECK_WORD_STRAIN_ITERATION) {
        Line_Method_Step(run, true, with_lines ? &plo_lines : nullptr);
        // While results are kept, the pointer is stored even if it is null, so the kept pair shows
        // the latest run. The list then has to outlive this function and must not be freed here.
        if (kept)
            kept->strain_iteration_lines = plo_lines;
        else if (plo_lines && hooks.free_plo_lines)
            hooks.free_plo_lines(plo_lines);
        ran = true;
    } else if (run.check_word & CHECK_WORD_EXTENDED_TSV) {
        Line_Method_Step(run, false, with_lines ? &ex_lines : nullptr);
        if (kept)
            kept->extended_lines = ex_lines;
        else if (ex_lines && hooks.free_tsv_ex_lines)
            hooks.free_tsv_ex_lines(ex_lines);
        ran = true;
    }
    // The message goes to standard output, not to the trace, and only after one of the two line
    // methods.
    if (ran && run.U_pl > 990000) std::printf("  pl: U > 0.99e6\n");
    // The TSV is tested separately after the other methods, on the word as they left it.
    if (run.check_word & CHECK_WORD_TSV) TSV_Step(run);
}
