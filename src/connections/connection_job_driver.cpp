// Connection job driver (see connection_job_driver.h).
//
// A run starts from a clean standards edition, a cleared EC 3-1-8 condition flag and a zero
// maximum; the joints keep their results and their link to the job afterwards.  Resistances and
// utilisations follow the joints' own checks; this file only orders them, prints the frame of each
// chapter and judges the job as a whole.
#include "connections/connection_job_driver.h"

#include <cmath>
#include <cstdio>
#include <functional>

#include "base/base.h"
#include "nad/nad.h"
#include "platform/platform.h"
#include "print_renderer/print_renderer.h"
#include "connections/connection_drawings.h"
#include "connections/tstub_geometry.h"
#include "connections/tstub_print.h"
#include "connections/tstub_tension.h"

namespace {

enum {
    JOB_STANDARD_EN1992_1_1 = 4,
    JOB_STANDARD_EN1990 = 11,
    JOB_STANDARD_EN1993_1_1 = 12,
    JOB_STANDARD_EN1993_1_8 = 13,
    JOB_LAYOUT_FLAGS = 896,
};

constexpr double kJobUtilisationTolerance = 0.001;

// Literature of the three design methods for rows of four bolts, by method.
const char* const FourBoltLiterature[3][3] = {
    {"Schlussbericht zum Forschungsvorhaben \"Momententragfähige Stirnblechverbindungen mit"_cp,
     "vier Schrauben in einer Schraubenreihe\" auf der Grundlage von prEN 1993-1-8:2003,"_cp,
     "Forschungsbericht des Stahlbaus"},
    {"Dissertation \"Zum Tragverhalten geschraubter momententragfähiger Stirnblechverbindungen"_cp,
     "mit 4 Schrauben in jeder Schraubenreihe\"", nullptr},
    {"Praxishandbuch Stahlbau nach Eurocode 3, Band 3: Anschlüsse"_cp, nullptr, nullptr},
};

void Shift_Job_Indent(double step) { Set_OLI_Left_Indent(Get_OLI_Left_Indent() + step); }

// A connection drawing ends by moving the print position 0.5 cm back up into its window, so that
// the text after it would begin on the lowest part drawn (the bedding of a base plate, the lower
// plate of a welded joint) and a second view on the first.  After a drawing that was written the
// position goes down again, leaving 0.2 cm of paper below the window.
void Draw_With_Room(FILE* stream, const std::function<void()>& draw) {
    const long before = std::ftell(stream);
    draw();
    if (std::ftell(stream) != before) OLI_setYPositionCM(stream, 1, 0.7f);
}

// The strengths of a plate's material are not stored with the job; they follow from the grade
// and the thickness, as the joint's own check finds them, and the input print shows them.
void Regain_Plate_Strengths(PlateRecord* plate) {
    if (plate->thickness > 0.0) Check_Material_for_Thickness(&plate->material, plate->thickness, nullptr, 0, "");
}

// The T-stub in tension before its check: the note on rows of four bolts, the width of an
// end plate, then the effective lengths with e_min and m, or the given lengths.
void Prepare_Tension_TStub(TStubRecord* t, FILE* stream, int level) {
    if (t->boltsPerRow == 4) {
        int code = -1;
        if (t->fourBoltMethod == 1) {
            if (t->flangeKind == TSTUB_END_PLATE_EXTENDED) code = 0;  // IH4 connection
            else if (t->innerRow && t->nextToStiffener) code = t->ih2;
        }
        Print_Four_Bolt_Row_Note(t->fourBoltMethod, code, stream, level);
    }
    // b_p, the width of the end plate, is the flange length where a check uses it (the extended
    // part; rows of four bolts by method 1) and 0 elsewhere, so that no width of an earlier flange
    // kind stays in the job.
    const bool width_used = t->flangeKind == TSTUB_END_PLATE_EXTENDED || (t->boltsPerRow == 4 && t->fourBoltMethod == 1);
    t->bp = width_used ? t->flange.length : 0.0;
    Set_TStub_Used_Lengths(t);
    if (!t->givenLengths) {
        if (t->rowCount == 1) t->rowsIndividually = 1;
        Calc_TStub_Effective_Lengths(t, t->flangeKind, t->fastener.d_p, stream, level, 0);
        t->eMin = Calc_TStub_Edge_Distance(t->flangeKind, 0.0, 0.0, t->e, t->e1, stream, level);
        t->mUsed = Calc_TStub_Web_Distance(t->flangeKind, 0.0, 0.0, 0.0, 0.0, t->mx, t->m, stream, level);
    } else {
        t->eMin = t->e;
        if (stream != nullptr && level > 1) {
            Write_OLI_Line(stream, "%sminimaler Abstand der Schraubenachse vom Flanschrand e╬\\min╬r = e = %.1lf mm\n"_cp,
                           LinePrefixText, t->e);
            Add_OLI_Space_Before(0.3);
        }
        t->mUsed = t->m;
    }
}

// One joint kind of the job: how it is titled, linked, drawn, printed and checked, and where
// its results stand.
struct JobJointKind {
    int ConnectionJobRecord::*enabled;
    const char* (*title)(const ConnectionJobRecord*);
    void (*link)(ConnectionJobRecord*);
    void (*draw)(ConnectionJobRecord*, FILE*, double);
    void (*print_input)(ConnectionJobRecord*, FILE*, int);
    int (*mask)(const ConnectionJobRecord*);
    void (*check)(ConnectionJobRecord*, FILE*, int);
    double (*utilisation)(const ConnectionJobRecord*);
    int (*error_word)(const ConnectionJobRecord*);
    const char* error_line;
    const char* (*governing_check)(const ConnectionJobRecord*);  // null: none named
};

const char* Bolted_Joint_Title(const ConnectionJobRecord* job) {
    switch (job->boltedJoint.fastener.kind) {
        case FASTENER_RIVET: return "Nietverbindung";
        case FASTENER_PIN: return "Bolzenverbindung";
        default: return "Schraubenverbindung";
    }
}

const JobJointKind JobJointKinds[] = {
    {&ConnectionJobRecord::boltedJointOn, Bolted_Joint_Title, Link_Bolted_Joint_To_Job,
     [](ConnectionJobRecord* j, FILE* s, double scale) {
         Draw_With_Room(s, [&] { Draw_Bolted_Connection(&j->boltedJoint, s, scale); });
     },
     [](ConnectionJobRecord* j, FILE* s, int level) { Print_Bolted_Joint_Input(&j->boltedJoint, s, level); },
     [](const ConnectionJobRecord* j) { return Bolted_Joint_Partial_Factor_Mask(&j->boltedJoint); },
     [](ConnectionJobRecord* j, FILE* s, int level) { Check_Bolted_Joint(&j->boltedJoint, s, level); },
     [](const ConnectionJobRecord* j) { return j->boltedJoint.U_max; },
     [](const ConnectionJobRecord* j) { return j->boltedJoint.result_flags; },
     "%sFehler - Schraubenverbindung %s\n",
     [](const ConnectionJobRecord* j) { return j->boltedJoint.governing_check; }},
    {&ConnectionJobRecord::weldJointOn, [](const ConnectionJobRecord*) { return "Schweißverbindung"_cp; },
     Link_Weld_Joint_To_Job,
     [](ConnectionJobRecord* j, FILE* s, double scale) {
         Draw_With_Room(s, [&] { Draw_Welded_Connection(&j->weldJoint, s, scale); });
     },
     [](ConnectionJobRecord* j, FILE* s, int level) { Print_Weld_Connection_Forces(&j->weldJoint, s, level); },
     [](const ConnectionJobRecord*) { return 2; },
     [](ConnectionJobRecord* j, FILE* s, int level) { Check_Weld_Resistance(&j->weldJoint, s, level, 1, ""); },
     [](const ConnectionJobRecord* j) { return j->weldJoint.u_max; },
     [](const ConnectionJobRecord* j) { return j->weldJoint.result_bits; },
     "%sFehler - Schweißverbindung %s\n"_cp,
     [](const ConnectionJobRecord* j) { return j->weldJoint.governing_check; }},
    {&ConnectionJobRecord::tensionTStubOn, [](const ConnectionJobRecord*) { return "T-Stummel mit Zugbeanspruchung"; },
     [](ConnectionJobRecord* j) { Link_TStub_To_Job(j); },
     [](ConnectionJobRecord* j, FILE* s, double scale) {
         Draw_With_Room(s, [&] { Draw_TStub_In_Tension(&j->tensionTStub, s, scale, 1); });
         Draw_With_Room(s, [&] { Draw_TStub_In_Tension(&j->tensionTStub, s, scale, 0); });
     },
     [](ConnectionJobRecord* j, FILE* s, int level) { Print_TStub_Input(&j->tensionTStub, s, level); },
     [](const ConnectionJobRecord*) { return 4; },
     [](ConnectionJobRecord* j, FILE* s, int level) {
         Prepare_Tension_TStub(&j->tensionTStub, s, level);
         Check_TStub_Flange_Tension(&j->tensionTStub, s, level, 0);
     },
     [](const ConnectionJobRecord* j) { return j->tensionTStub.utilisation; },
     [](const ConnectionJobRecord* j) { return j->tensionTStub.resultFlags; },
     "%sFehler - T-Stummel unter Zugbelastung %s\n",
     [](const ConnectionJobRecord* j) { return Get_TStub_Governing_Check(&j->tensionTStub); }},
    {&ConnectionJobRecord::compressionTStubOn, [](const ConnectionJobRecord*) { return "T-Stummel mit Druckbeanspruchung"; },
     [](ConnectionJobRecord* j) { Link_Compressed_TStub_To_Job(j); },
     [](ConnectionJobRecord* j, FILE* s, double scale) {
         Draw_With_Room(s, [&] { Draw_TStub_In_Compression(&j->compressionTStub, s, scale); });
     },
     [](ConnectionJobRecord* j, FILE* s, int level) { Print_Compressed_TStub_Input(&j->compressionTStub, s, level); },
     [](const ConnectionJobRecord*) { return 4; },
     [](ConnectionJobRecord* j, FILE* s, int level) { Check_Compressed_TStub(&j->compressionTStub, s, level); },
     [](const ConnectionJobRecord* j) { return j->compressionTStub.utilisation; },
     [](const ConnectionJobRecord* j) { return j->compressionTStub.resultFlags; },
     "%sFehler - T-Stummel unter Druckbelastung %s\n",
     // its one check
     [](const ConnectionJobRecord*) { return "F╬\\c,Ed╬r gegen F╬\\c,Rd╬r = f╬\\jd╬r╬/.╬rb╬\\eff╬r╬/.╬rl╬\\eff╬r (EN 1993-1-8 6.2.5)"_cp; }},
};

// The plates of every joint of the job with the strengths of their grade and thickness (an
// anchor bolt's second plate is its concrete and keeps its own values).
void Regain_Joint_Strengths(ConnectionJobRecord* job) {
    BoltedJointRecord& b = job->boltedJoint;
    Regain_Plate_Strengths(&b.plate1);
    if (b.fastener.kind != FASTENER_ANCHOR_BOLT) Regain_Plate_Strengths(&b.plate2);
    Regain_Plate_Strengths(&job->weldJoint.plate1);
    Regain_Plate_Strengths(&job->weldJoint.plate2);
    Regain_Plate_Strengths(&job->tensionTStub.flange);
    Regain_Plate_Strengths(&job->tensionTStub.second);
    Regain_Plate_Strengths(&job->compressionTStub.plate);
}

// The input as the checks will take it, completed quietly before it is drawn and printed: the
// bolts' dimensions, strengths and preload of their size and class (a file or an edited job may
// hold those of an earlier choice) and the T-stub's row switches that its flange kind fixes.
// The checks complete the same again with their lines and messages.
void Complete_Joint_Input(ConnectionJobRecord* job) {
    Check_Fastener_Record(&job->boltedJoint.fastener, nullptr, 0);
    TStubRecord& t = job->tensionTStub;
    Check_Fastener_Record(&t.fastener, nullptr, 0);
    Check_TStub_Bolt_Positions(&t, t.flangeKind, t.fastener.d_p, nullptr, 0);
}

void Refresh_Connection_Job_Factors(ConnectionJobRecord* job) {
    if (job->partialFactors.mode != 0) Refresh_Partial_Factor_Set(&job->partialFactors);
}

// One chapter of the print list: heading, input protocol with drawing and partial factors, then
// the resistance checks; the joint's utilisation merged into the job's maximum.
void Print_Connection_Joint_Chapter(ConnectionJobRecord* job, const JobJointKind& kind, FILE* stream) {
    const PrintSettings& ps = job->printSettings;
    kind.link(job);
    End_OLI_Paragraph(stream);
    // Room for the heading with its first lines, as before every chapter: the layout keeps the
    // headings with the drawing or the text that follows and shrinks a drawing or sets it on the
    // next page with the text filling this one.  Asking for the whole drawing's height here
    // left up to a third of the page before the chapter empty.
    OLI_reserveSpaceCM(stream, 3.0f);
    Write_OLI_Section_Heading_Flags(stream, 1, 0, "%s", kind.title(job));
    Write_OLI_Line(stream, " ╬S%s, NA: %s\n"_cp, Get_Standard_Short_Name(JOB_STANDARD_EN1993_1_8, 1, 1), Get_NAD_Label());
    Add_OLI_Space_Before(0.3);
    // what the reader changed of the job's file to compute it
    if (kind.enabled == &ConnectionJobRecord::boltedJointOn)
        Write_Connection_Job_Notes(stream, &job->boltedJoint.fastener, job->boltNotes, job->boltedJoint.shear_category);
    else if (kind.enabled == &ConnectionJobRecord::tensionTStubOn)
        Write_Connection_Job_Notes(stream, &job->tensionTStub.fastener, job->tensionBoltNotes, SHEAR_CATEGORY_NONE);
    if (ps.input_parameters || ps.material_factors) {
        End_OLI_Paragraph(stream);
        OLI_reserveSpaceCM(stream, 3.0f);
        Write_OLI_Section_Heading(stream, 2, "Eingabeprotokoll");
        Add_OLI_Space_Before(0.3);
    }
    Complete_Joint_Input(job);
    if (ps.graphic) {
        End_OLI_Paragraph(stream);
        kind.draw(job, stream, ps.scale);
    }
    if (ps.input_parameters) {
        Regain_Joint_Strengths(job);
        kind.print_input(job, stream, ps.additional_information ? 1 : 0);
    }
    if (ps.material_factors) {
        Write_OLI_Line(stream, "%s╬HMaterialsicherheitsbeiwerte\n"_cp, LinePrefixText);
        Shift_Job_Indent(0.3);
        Print_Partial_Factor_Set(&job->partialFactors, stream, kind.mask(job));
        Shift_Job_Indent(-0.3);
    }
    End_OLI_Paragraph(stream);
    OLI_reserveSpaceCM(stream, 3.0f);
    Write_OLI_Section_Heading(stream, 2, "Tragfähigkeit"_cp);
    Add_OLI_Space_Before(0.3);
    kind.check(job, stream, ps.detail_level);
    job->maxUtilisation = Merge_Connection_Utilisation(job->maxUtilisation, kind.utilisation(job));
    Add_OLI_Space_Before(0.3);
}

int Enabled_Joint_Kinds(const ConnectionJobRecord* job) {
    int n = 0;
    for (const JobJointKind& kind : JobJointKinds) n += job->*kind.enabled != 0;
    return n;
}

void Write_Connection_Job_Regulations(FILE* stream, const ConnectionJobRecord* job) {
    End_OLI_Paragraph(stream);
    OLI_reserveSpaceCM(stream, 3.0f);
    Write_OLI_Section_Heading_Flags(stream, 1, 0, "Vorschriften");
    Add_OLI_Space_Before(0.3);
    const StandardType standards[] = {JOB_STANDARD_EN1990, JOB_STANDARD_EN1993_1_1, JOB_STANDARD_EN1993_1_8, JOB_STANDARD_EN1992_1_1};
    for (StandardType standard : standards) {
        if (standard == JOB_STANDARD_EN1992_1_1 && !job->compressionTStubOn) continue;
        const char* lines[STANDARD_REFERENCE_LINES] = {};
        const int n = Get_Standard_References(standard, lines);
        for (int i = 0; i < n; ++i) Write_OLI_Line(stream, "%s%s\n", LinePrefixText, lines[i]);
        if (n > 0) Add_OLI_Space_Before(0.3);
    }
    const TStubRecord& t = job->tensionTStub;
    if (job->tensionTStubOn && t.boltsPerRow == 4 && t.fourBoltMethod >= 0 && t.fourBoltMethod <= 2) {
        for (const char* line : FourBoltLiterature[t.fourBoltMethod])
            if (line != nullptr) Write_OLI_Line(stream, "%s%s\n", LinePrefixText, line);
        Add_OLI_Space_Before(0.3);
    }
}

// Two utilisations alike, the unbounded one of a resistance used up (Is_Unbounded_Utilisation)
// included.
bool Same_Utilisation(double u, double M) { return u == M || std::fabs(u - M) <= 1e-9; }

// " (U = 1.529)" after a joint's name, " (Widerstand 0)" for the unbounded utilisation.
void Write_Utilisation_Tail(FILE* stream, double u) {
    if (Is_Unbounded_Utilisation(u))
        Write_OLI_Line(stream, " (Widerstand 0)\n");
    else
        Write_OLI_Line(stream, " (U = %.3lf)\n", u);
}

// The joint whose utilisation is the job's maximum M, named in the result chapter with its
// governing check: "maßgebend: Schraubenverbindung, Kombination von Abscheren und Zug (U = 1.529)".
void Write_Governing_Joint(FILE* stream, const ConnectionJobRecord* job, double M) {
    for (const JobJointKind& kind : JobJointKinds) {
        if (!(job->*kind.enabled) || !Same_Utilisation(kind.utilisation(job), M)) continue;
        Write_OLI_Line(stream, "%smaßgebend: %s"_cp, LinePrefixText, kind.title(job));
        const char* check = kind.governing_check(job);
        if (check != nullptr) Write_OLI_Line(stream, ", %s", check);
        Write_Utilisation_Tail(stream, M);
        return;
    }
}

}  // namespace

double Merge_Connection_Utilisation(double M, double u) {
    if (M > -kJobUtilisationTolerance && (u < -kJobUtilisationTolerance || u > M)) return u;
    return M;
}

int Bolted_Joint_Partial_Factor_Mask(const BoltedJointRecord* joint) {
    if (joint == nullptr) return 1;
    const FastenerRecord& f = joint->fastener;
    const int category = joint->shear_category;
    switch (f.kind) {
        case FASTENER_RIVET: return 0x11;
        case FASTENER_PIN: return 0x41;
        case FASTENER_ANCHOR_BOLT: return 1;
        case FASTENER_INJECTION_BOLT:
            return category == SHEAR_CATEGORY_B ? 0xa1 : category == SHEAR_CATEGORY_C ? 0x121 : 0x21;
        default: break;
    }
    int mask = category == SHEAR_CATEGORY_B ? 0x81 : category == SHEAR_CATEGORY_C ? 0x101 : 1;
    return mask;
}

void Write_Connection_Job_Result(FILE* stream, const ConnectionJobRecord* job) {
    if (stream == nullptr || job == nullptr) return;
    const double M = job->maxUtilisation;
    const PrintSettings& ps = job->printSettings;
    End_OLI_Paragraph(stream);
    Write_OLI_Section_Heading_Flags(stream, 1, 0, "Ergebnis");
    Add_OLI_Space_Before(0.3);
    bool errors = false;
    for (const JobJointKind& kind : JobJointKinds) errors = errors || (job->*kind.enabled && kind.error_word(job) != 0);
    const bool exceeded = Get_Utilisation_Verdict(M, ps.tolerance) == UTILISATION_EXCEEDED;
    if (Is_Unbounded_Utilisation(M)) {
        // a check whose resistance another force used up: the largest utilisation, without a number
        Write_OLI_Line(stream, "%s╬HMaximale Ausnutzung:  "_cp, LinePrefixText);
        Write_OLI_Line(stream, "%s  %s\n", Get_Unbounded_Utilisation_Text("U╬\\max╬r╬H"_cp), Get_Verdict_Not_Ok());
        Write_Governing_Joint(stream, job, M);
    } else if (M > kJobUtilisationTolerance && M < 1000.0 - kJobUtilisationTolerance) {
        Write_OLI_Line(stream, "%s╬HMaximale Ausnutzung:  "_cp, LinePrefixText);
        // no "ok" beside a joint that failed for another cause
        Write_OLI_Line(stream, "U╬\\max╬r╬H = %.3lf%s\n"_cp, M,
                       errors && !exceeded ? "" : Get_Utilisation_Bound_Text(M, ps.tolerance));
        if (exceeded) Write_Governing_Joint(stream, job, M);
    }
    // Every other joint that failed, with what failed it and its values.
    for (const JobJointKind& kind : JobJointKinds) {
        if (!(job->*kind.enabled)) continue;
        const double u = kind.utilisation(job);
        const bool governing = exceeded && Same_Utilisation(u, M);
        const bool beyond = (u < 1000.0 - kJobUtilisationTolerance || Is_Unbounded_Utilisation(u)) &&
                            Get_Utilisation_Verdict(u, ps.tolerance) == UTILISATION_EXCEEDED;
        if (kind.error_word(job) == 0 && !beyond) continue;
        if (kind.error_word(job) != 0) Write_OLI_Line(stream, kind.error_line, LinePrefixText, Get_Verdict_Failed_Marks());
        if (beyond && !governing) {
            Write_OLI_Line(stream, "%snicht erfüllt: %s"_cp, LinePrefixText, kind.title(job));
            const char* check = kind.governing_check(job);
            if (check != nullptr) Write_OLI_Line(stream, ", %s", check);
            Write_Utilisation_Tail(stream, u);
        }
        const char* condition = kind.enabled == &ConnectionJobRecord::boltedJointOn ? job->boltedJoint.unmet_condition
                                : kind.enabled == &ConnectionJobRecord::weldJointOn ? Get_Weld_Failed_Condition(&job->weldJoint)
                                                                                    : "";
        if (condition[0] != '\0')
            Write_OLI_Line(stream, "%sVoraussetzung nicht erfüllt: %s\n"_cp, LinePrefixText, condition);
    }
    // One closing line that agrees with the line above: any joint in error, or a maximum beyond
    // 1 + tolerance, or a capacity not determinable, leaves the capacity not ensured.
    const bool determinable = M >= -kJobUtilisationTolerance;
    if (errors || !determinable) {
        Add_OLI_Space_Before(0.3);
        Write_OLI_Line(stream, "%s╬B%s\n"_cp, LinePrefixText, Get_Text_Capacity_Not_Ensured());
    } else if (job->tensionTStubOn && TStub_Rows_Left_Unchecked(&job->tensionTStub) &&
               Get_Utilisation_Verdict(M, ps.tolerance) != UTILISATION_EXCEEDED) {
        // no "Nachweis erbracht" for rows that were never checked
        Add_OLI_Space_Before(0.3);
        Write_OLI_Line(stream, "%s╬BT-Stummel: %s\n"_cp, LinePrefixText, Get_TStub_Rows_Unchecked_Text());
    } else if (ps.detail_level > 0 || Get_Utilisation_Verdict(M, ps.tolerance) != UTILISATION_OK) {
        Add_OLI_Space_Before(0.3);
        Write_Utilisation_Closing_Line(stream, M, ps.tolerance);
    }
    Add_OLI_Space_Before(0.3);
}

void Calculate_Connection_Job(ConnectionJobRecord* job, FILE* stream) {
    if (job == nullptr) return;
    Clear_Standards_Edition(nullptr, job->edition);
    EC3_1_8_ConditionFlag = 0;
    job->maxUtilisation = 0.0;
    Refresh_Connection_Job_Factors(job);
    if (stream == nullptr) {
        for (const JobJointKind& kind : JobJointKinds) {
            if (!(job->*kind.enabled)) continue;
            kind.link(job);
            kind.check(job, nullptr, job->printSettings.detail_level);
            job->maxUtilisation = Merge_Connection_Utilisation(job->maxUtilisation, kind.utilisation(job));
        }
        return;
    }
    const PrintSettings& ps = job->printSettings;
    OLI_setFlags(stream, JOB_LAYOUT_FLAGS);
    Write_Preliminary_Remarks(stream, ps.remarks);
    for (const JobJointKind& kind : JobJointKinds)
        if (job->*kind.enabled) Print_Connection_Joint_Chapter(job, kind, stream);
    if (job->designForcesGiven && Enabled_Joint_Kinds(job) >= 2) Write_Connection_Job_Result(stream, job);
    if (ps.national_annex_parameters) {
        End_OLI_Paragraph(stream);
        OLI_reserveSpaceCM(stream, 3.0f);
        Write_OLI_Section_Heading_Flags(stream, 1, 0, "Ausgewählte Bemessungsparameter des nationalen Anhangs"_cp);
        Print_NAD_Connection_Parameters(stream, job->compressionTStubOn);
    }
    if (ps.regulations) {
        Write_Connection_Job_Regulations(stream, job);
        End_OLI_Paragraph(stream);
    }
    End_OLI_Paragraph(stream);
    Reset_OLI_Paragraph_Format();
}
