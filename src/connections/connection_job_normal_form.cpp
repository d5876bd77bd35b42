// Normal form of a connection job read from a file (see connection_job.h): the reader refuses a
// job whose joints hold a combination that has no single sound reading, completes the enabled
// joints as their checks take them, and notes in the job what that completion changed, so that
// the print list says it and a save writes the job as it was computed.
//
// Refused (a German reason, the job is not taken): fasteners in holes their kind cannot have (a
// fitted, countersunk or threaded-hole bolt, an anchor bolt, a rivet or a pin in anything but a
// normal hole; an injection bolt in a slotted hole), a countersunk bolt of stainless steel or with
// an HV set of a preloadable class, a fitted bolt of own dimensions, and the switches of the
// T-stub in tension outside their choices, a slot or plug weld whose loading is not given as the
// forces in plate 1, and a number of an enabled joint outside the range that its page field takes
// (section_records/input_ranges.h).  Changed with a note: the slip resistance of a bolt
// that cannot be preloaded (EN 1993-1-8 3.1.2(2): only classes 8.8 and 10.9 in HV sets), and with
// it a long slotted hole, which belongs to slip-resistant connections only.
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <initializer_list>
#include <string>

#include "base/base.h"
#include "connections/connection_job.h"
#include "connections/tstub_record.h"
#include "platform/platform.h"

namespace {

char RefusalText[256];

const char* Hole_Name(int hole) {
    switch (hole) {
        case HOLE_OVERSIZED: return "übergroßen Loch"_cp;
        case HOLE_SHORT_SLOT_ACROSS: return "kurzen Langloch quer zur Kraftrichtung";
        case HOLE_SHORT_SLOT_ALONG: return "kurzen Langloch in Kraftrichtung";
        case HOLE_LONG_SLOT_ACROSS: return "großen Langloch quer zur Kraftrichtung"_cp;
        case HOLE_LONG_SLOT_ALONG: return "großen Langloch in Kraftrichtung"_cp;
        default: return "normalen Loch";
    }
}

bool Refuse(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(RefusalText, sizeof RefusalText, format, arguments);
    va_end(arguments);
    return false;
}

// A number of a joint in the file's units and the field whose range holds it.
struct JobValue {
    const char* name;
    double value;
    int field;
    bool zero_counts = false;  // 0 is a value of the field, not "not given" (beta_j, f_ck, ...)
};

// The first number of an enabled joint outside the range of its page field, named with its part
// and the range; "" when all lie inside.  A switched-off joint is neither shown nor computed, and
// the values its page does not use for the joint's kind stand at 0 (a distance) or are computed
// (effective lengths): those are not held to a range.
std::string First_Outside(const char* part, std::initializer_list<JobValue> values) {
    for (const JobValue& v : values) {
        if (v.value == 0.0 && !v.zero_counts) continue;
        const std::string outside = Value_Out_Of_Range_Text(v.field, v.name, v.value);
        if (!outside.empty()) return std::string(part) + ": " + outside;
    }
    return std::string();
}

// The part's name before a value's text of Fastener_ or Weld_Value_Out_Of_Range ("" stays "").
std::string Part_Outside(const char* part, const std::string& outside) {
    return outside.empty() ? outside : std::string(part) + ": " + outside;
}

// The first value of the material of the plate's grade block outside its range (0: not given),
// its symbol followed by which ("f_y (Blech 1)").
std::string Material_Out_Of_Range(const char* part, const PlateRecord& plate, const std::string& which) {
    for (const MaterialFieldValue& v : Material_Field_Values(plate.material)) {
        const std::string name = v.name + which;
        const std::string outside = First_Outside(part, {{name.c_str(), v.value, v.field}});
        if (!outside.empty()) return outside;
    }
    return std::string();
}

// A plate of a joint, the index of its symbols on the page ("1": t_1, b_1, l_1) and the
// dimensions its page asks (PLATE_HAS_THICKNESS, _WIDTH, _LENGTH); the others are computed or
// not used.
struct JobPlate {
    const PlateRecord* plate;
    const char* index;
    int asked;
};

// The first dimension of the plates outside the range of the plate block's fields: a thickness
// above 0 up to 250 mm, a width or length up to 10000 mm (0: a dimension not given).
std::string Plates_Out_Of_Range(const char* part, std::initializer_list<JobPlate> plates) {
    for (const JobPlate& p : plates) {
        const std::string t = std::string("t_") + p.index, b = std::string("b_") + p.index,
                          l = std::string("l_") + p.index;
        const auto asked = [&](int dimension, double value) { return (p.asked & dimension) ? value : 0.0; };
        const std::string outside =
            First_Outside(part, {{t.c_str(), asked(PLATE_HAS_THICKNESS, p.plate->thickness), INPUT_THICKNESS},
                                 {b.c_str(), asked(PLATE_HAS_WIDTH, p.plate->width), INPUT_LENGTH_MM},
                                 {l.c_str(), asked(PLATE_HAS_LENGTH, p.plate->length), INPUT_LENGTH_MM}});
        if (!outside.empty()) return outside;
        const std::string material = Material_Out_Of_Range(part, *p.plate, std::string(" (Blech ") + p.index + ")");
        if (!material.empty()) return material;
    }
    return std::string();
}

std::string Job_Value_Out_Of_Range(const ConnectionJobRecord& job) {
    std::string outside;
    if (job.boltedJointOn) {
        const BoltedJointRecord& b = job.boltedJoint;
        // an anchor bolt's embedment depth, a bolt's thread engagement in a threaded hole
        const bool anchor = b.fastener.kind == FASTENER_ANCHOR_BOLT;
        outside = First_Outside(
            "Schraubenverbindung",
            {{"e_1,1", b.e1_1, INPUT_LENGTH_MM},          {"e_1,2", b.e1_2, INPUT_LENGTH_MM},
             {"e_2", b.e2, INPUT_LENGTH_MM},              {"p_1", b.p1, INPUT_LENGTH_MM},
             {"p_2", b.p2, INPUT_LENGTH_MM},              {"L_j", b.L_j, INPUT_LENGTH_MM},
             {"t_F", b.t_filler, INPUT_OPTIONAL_DIMENSION}, {"út"_cp, b.pin_gap, INPUT_OPTIONAL_DIMENSION},
             {"F_v,Ed", b.F_v_Ed, INPUT_SECTION_FORCE},   {"F_v,Ed,ser", b.F_v_Ed_ser, INPUT_SECTION_FORCE},
             {"▓F_v,Ed"_cp, b.sum_F_v_Ed, INPUT_SECTION_FORCE}, {"F_t,Ed", b.F_t_Ed, INPUT_SECTION_FORCE},
             {"F_t,Ed,ser", b.F_t_Ed_ser, INPUT_SECTION_FORCE}, {"V_eff,Ed", b.V_eff_Ed, INPUT_SECTION_FORCE},
             {"N_Ed", b.N_Ed, INPUT_SECTION_FORCE},       {"M_Ed", b.pin_extra_value, INPUT_JOINT_MOMENT},
             {"A_net", b.A_net, INPUT_NET_AREA},          {anchor ? "l_e" : "úe"_cp, b.fastener.l_e, INPUT_LENGTH_MM}});
        // the page asks the plates' thicknesses (an anchor bolt's no plate: its concrete section
        // is computed)
        if (outside.empty() && !anchor)
            outside = Plates_Out_Of_Range("Schraubenverbindung", {{&b.plate1, "1", PLATE_HAS_THICKNESS},
                                                                  {&b.plate2, "2", PLATE_HAS_THICKNESS}});
        // block tearing's net areas and the angle's, where those checks are asked (mm²)
        if (outside.empty())
            outside = First_Outside("Schraubenverbindung",
                                    {{"A_nt", b.check_block_tearing ? b.A_nt : 0.0, INPUT_GROUP_AREA},
                                     {"A_nv", b.check_block_tearing ? b.A_nv : 0.0, INPUT_GROUP_AREA},
                                     {"A_net,L", b.check_angle ? b.A_net_L : 0.0, INPUT_GROUP_AREA}});
        if (outside.empty()) outside = Part_Outside("Schraubenverbindung", Fastener_Value_Out_Of_Range(&b.fastener));
    }
    if (outside.empty() && job.weldJointOn) {
        const WeldCheckRecord& w = job.weldJoint;
        outside = First_Outside("Schweißnaht"_cp, {{"t_p", w.packing_thickness, INPUT_OPTIONAL_DIMENSION}});
        // Only what the job gives is held to a range: the forces, the stresses or the forces per
        // length, by the weld's input; the others are computed from them (a stress of
        // F cos 90° = 6e-17 F is no value typed, and lies below the smallest amount of the file).
        if (outside.empty() && w.input_mode == WELD_INPUT_FORCES)
            outside = First_Outside("Schweißnaht"_cp, {{"N_Ed", w.n_ed, INPUT_SECTION_FORCE},
                                                      {"M_ç,Ed"_cp, w.ms_ed, INPUT_JOINT_MOMENT},
                                                      {"M_å,Ed"_cp, w.mp_ed, INPUT_JOINT_MOMENT},
                                                      {"V_å,Ed"_cp, w.vp_ed, INPUT_SECTION_FORCE},
                                                      {"V_ç,Ed"_cp, w.vs_ed, INPUT_SECTION_FORCE}});
        if (outside.empty() && w.input_mode == WELD_INPUT_STRESSES)
            outside = First_Outside("Schweißnaht"_cp, {{"╠_ç"_cp, w.sigma_s, INPUT_STRESS},
                                                      {"Í_ç"_cp, w.tau_s, INPUT_STRESS},
                                                      {"Í_å"_cp, w.tau_p, INPUT_STRESS}});
        // (N/m in the file)
        if (outside.empty() && w.input_mode == WELD_INPUT_FORCES_PER_LENGTH)
            outside = First_Outside("Schweißnaht"_cp, {{"F_w,Ed", w.f_w_ed_input, INPUT_WELD_FORCE_PER_LENGTH},
                                                      {"F_Ed(╠_ç)"_cp, w.f_sigma_s, INPUT_WELD_FORCE_PER_LENGTH},
                                                      {"F_Ed(Í_ç)"_cp, w.f_tau_s, INPUT_WELD_FORCE_PER_LENGTH},
                                                      {"F_Ed(Í_å)"_cp, w.f_tau_p, INPUT_WELD_FORCE_PER_LENGTH}});
        if (outside.empty())
            outside = Plates_Out_Of_Range("Schweißnaht"_cp, {{&w.plate1, "1", PLATE_HAS_THICKNESS},
                                                             {&w.plate2, "2", PLATE_HAS_THICKNESS}});
        if (outside.empty()) outside = Part_Outside("Schweißnaht"_cp, Weld_Value_Out_Of_Range(&w.weld));
    }
    if (outside.empty() && job.tensionTStubOn) {
        const TStubRecord& t = job.tensionTStub;
        outside = First_Outside("T-Stummel (Zug)",
                                {{"e", t.e, INPUT_LENGTH_MM},        {"p", t.p, INPUT_LENGTH_MM},
                                 {"m", t.m, INPUT_LENGTH_MM},        {"m_2", t.m2, INPUT_LENGTH_MM},
                                 {"e_1", t.e1, INPUT_LENGTH_MM},     {"e_1'", t.e1Last, INPUT_LENGTH_MM},
                                 {"m_x", t.mx, INPUT_LENGTH_MM},     {"b_p", t.bp, INPUT_LENGTH_MM},
                                 {"w", t.wOuter, INPUT_LENGTH_MM},   {"a_st", t.aWeld, INPUT_OPTIONAL_DIMENSION},
                                 {"t_bp", t.tBacking, INPUT_OPTIONAL_DIMENSION},
                                 {"t_w", t.tWeb, INPUT_OPTIONAL_DIMENSION},
                                 {"úe"_cp, t.fastener.l_e, INPUT_LENGTH_MM}});
        // the effective lengths are the job's when given, else computed
        if (outside.empty() && t.givenLengths)
            outside = First_Outside("T-Stummel (Zug)",
                                    {{"▓l_eff,1"_cp, t.leff1, INPUT_LENGTH_MM}, {"▓l_eff,2"_cp, t.leff2, INPUT_LENGTH_MM}});
        if (outside.empty())
            outside = Plates_Out_Of_Range("T-Stummel (Zug)",
                                          {{&t.flange, "f", PLATE_HAS_THICKNESS | PLATE_HAS_LENGTH},
                                           {&t.second, "st", PLATE_HAS_THICKNESS | PLATE_HAS_LENGTH}});
        for (int i = 0; outside.empty() && i < std::min(t.rowCount, static_cast<int>(TSTUB_MAX_ROWS)); ++i) {
            const std::string name = "F_t,Ed (Reihe " + std::to_string(i + 1) + ")";
            outside = First_Outside("T-Stummel (Zug)", {{name.c_str(), t.loads[i], INPUT_SECTION_FORCE}});
        }
        if (outside.empty()) outside = Part_Outside("T-Stummel (Zug)", Fastener_Value_Out_Of_Range(&t.fastener));
    }
    if (outside.empty() && job.compressionTStubOn) {
        const CompressedTStubRecord& c = job.compressionTStub;
        outside = First_Outside("T-Stummel (Druck)",
                                {{"f_ck", c.fck, INPUT_CONCRETE_STRENGTH, true}, {"c_1", c.c1, INPUT_PROJECTION},
                                 {"c_2", c.c2, INPUT_PROJECTION},          {"t_s", c.tColumnPlate, INPUT_THICKNESS, true},
                                 {"b_s", c.bColumnPlate, INPUT_WIDTH, true},
                                 {"F_c,Ed", c.compressionForce, INPUT_SECTION_FORCE},
                                 {"╗_j"_cp, c.betaJ, INPUT_JOINT_COEFFICIENT, true},
                                 {"A_c1/A_c0", c.spreadRatio, INPUT_SPREAD_RATIO, true}});
        if (outside.empty())
            outside = Plates_Out_Of_Range("T-Stummel (Druck)", {{&c.plate, c.c2 < 0.1 ? "p" : "f",
                                                                 PLATE_HAS_THICKNESS | PLATE_HAS_WIDTH | PLATE_HAS_LENGTH}});
    }
    return outside;
}

bool Preloadable_Strength(const FastenerRecord* f) {
    if (f->own_strengths) return f->f_ub > 700.1;
    return f->class_index == 5 || f->class_index == 6 || f->class_index == 9;
}

// The combinations of one fastener that the checks would turn into another fastener or hole
// without a single sound reading.  what: "Schraubenverbindung" or "T-Stummel".
bool Fastener_Has_One_Reading(const FastenerRecord* f, const char* what) {
    const int hole = f->kind_of_hole;
    const char* hole_name = Hole_Name(hole);
    switch (f->kind) {
        case FASTENER_BOLT:
            if (f->fitted && hole != HOLE_NORMAL) return Refuse("%s: Passschraube im %s ist nicht möglich"_cp, what, hole_name);
            if (f->countersunk && hole != HOLE_NORMAL)
                return Refuse("%s: Senkschraube im %s ist nicht möglich"_cp, what, hole_name);
            if (f->threaded_hole && hole != HOLE_NORMAL)
                return Refuse("%s: Schraube im Bohrloch mit Gewinde und im %s zugleich ist nicht möglich"_cp, what,
                              hole_name);
            if (f->fitted && f->nonstandard_size)
                return Refuse("%s: Passschraube mit eigenen Abmessungen ist nicht vorgesehen", what);
            if (f->countersunk && !f->own_strengths && f->class_index > BOLT_CLASS_LAST_CARBON)
                return Refuse("%s: Senkschraube der nichtrostenden Festigkeitsklasse %s ist nicht vorgesehen", what,
                              Get_Bolt_Class_Text(f->class_index));
            if (f->countersunk && f->large_key_width && Preloadable_Strength(f))
                return Refuse("%s: Senkschraube und HV-Garnitur zugleich angegeben; eine Senkschraube ist nicht "
                              "vorspannbar",
                              what);
            return true;
        case FASTENER_INJECTION_BOLT:
            if (hole >= HOLE_SHORT_SLOT_ACROSS)
                return Refuse("%s: Injektionsschraube im %s ist nicht möglich"_cp, what, hole_name);
            if (f->fitted || f->countersunk)
                return Refuse("%s: Injektionsschraube als Pass- oder Senkschraube ist nicht möglich"_cp, what);
            return true;
        case FASTENER_ANCHOR_BOLT:
            if (hole != HOLE_NORMAL) return Refuse("%s: Ankerschraube im %s ist nicht möglich"_cp, what, hole_name);
            if (f->fitted || f->countersunk || f->large_key_width)
                return Refuse("%s: Ankerschraube als Pass- oder Senkschraube oder mit HV-Garnitur ist nicht möglich"_cp,
                              what);
            return true;
        case FASTENER_RIVET:
        case FASTENER_PIN:
            if (hole != HOLE_NORMAL)
                return Refuse("%s: %s im %s ist nicht möglich"_cp, what, f->kind == FASTENER_RIVET ? "Niet" : "Bolzen",
                              hole_name);
            return true;
        default:
            return Refuse("%s: Art des Verbindungsmittels %d ist unbekannt", what, f->kind);
    }
}

// The T-stub in tension: a bolt in a normal hole, not countersunk, and its switches within their
// choices.
bool TStub_Has_One_Reading(const TStubRecord* t) {
    const char* what = "T-Stummel mit Zugbeanspruchung";
    if (t->fastener.kind != FASTENER_BOLT)
        return Refuse("%s: nur Schrauben sind vorgesehen (Art des Verbindungsmittels %d)", what, t->fastener.kind);
    if (t->fastener.kind_of_hole != HOLE_NORMAL)
        return Refuse("%s: Schraube im %s ist nicht vorgesehen"_cp, what, Hole_Name(t->fastener.kind_of_hole));
    if (t->fastener.countersunk) return Refuse("%s: Senkschraube ist nicht vorgesehen", what);
    if (t->flangeKind < TSTUB_COLUMN_FLANGE || t->flangeKind > TSTUB_END_PLATE_EXTENDED)
        return Refuse("%s: Art des Flanschs %d ist unbekannt", what, t->flangeKind);
    // 0: a file of a layout before the bolts per row were stored; the check takes two.
    if (t->boltsPerRow != 0 && t->boltsPerRow != 2 && t->boltsPerRow != 4)
        return Refuse("%s: %d Schrauben je Reihe sind nicht vorgesehen (2 oder 4)", what, t->boltsPerRow);
    if (t->rowCount < 1 || t->rowCount > TSTUB_MAX_ROWS)
        return Refuse("%s: %d Schraubenreihen sind nicht vorgesehen (1 bis %d)", what, t->rowCount, TSTUB_MAX_ROWS);
    if (t->boltsPerRow == 4 && (t->fourBoltMethod < 0 || t->fourBoltMethod > 2))
        return Refuse("%s: Verfahren %d für 4 Schrauben je Reihe ist unbekannt"_cp, what, t->fourBoltMethod);
    if (t->modeOneProcedure != 0 && t->modeOneProcedure != 1)
        return Refuse("%s: Verfahren %d für Modus 1 ist unbekannt"_cp, what, t->modeOneProcedure);
    return Fastener_Has_One_Reading(&t->fastener, what);
}

// Completes the fastener quietly as its check takes it; the notes of what changed.
int Complete_Fastener(FastenerRecord* f) {
    const FastenerRecord before = *f;
    Check_Fastener_Record(f, nullptr, 0);
    int notes = 0;
    if (before.slip_resistant && !f->slip_resistant) notes |= JOB_NOTE_NOT_PRELOADABLE;
    if ((before.kind_of_hole == HOLE_LONG_SLOT_ACROSS || before.kind_of_hole == HOLE_LONG_SLOT_ALONG) &&
        f->kind_of_hole != before.kind_of_hole)
        notes |= JOB_NOTE_LONG_SLOT;
    return notes;
}

// Why the bolt cannot be preloaded, in the words of the note.
void Write_Preload_Reason(FILE* stream, const FastenerRecord* f) {
    if (f->own_strengths && !Preloadable_Strength(f))
        Write_OLI_Line(stream, "Schrauben mit f╬\\ub╬r = %.0lf N/mm² sind nicht vorspannbar"_cp, f->f_ub);
    else if (!Preloadable_Strength(f))
        Write_OLI_Line(stream, "Schraubenklasse %s ist nicht vorspannbar", Get_Bolt_Class_Text(f->class_index));
    else if (f->countersunk)
        Write_OLI_Line(stream, "eine Senkschraube ist nicht vorspannbar");
    else
        Write_OLI_Line(stream, "eine Schraube ohne HV-Garnitur ist nicht planmäßig vorspannbar"_cp);
}

}  // namespace

int Bring_Connection_Job_To_Normal_Form(ConnectionJobRecord* job) {
    RefusalText[0] = '\0';
    if (job == nullptr) return 1;
    // a value the job's pages would refuse is refused as typed there, naming the part and range
    const std::string outside = Job_Value_Out_Of_Range(*job);
    if (!outside.empty()) return Refuse("Wert außerhalb seines Bereichs: %s"_cp, outside.c_str()), 1;
    job->boltNotes = job->tensionBoltNotes = 0;
    // the web welds are not checked for a T-stub of a job file (the T-stub reader says so too;
    // the default job of a negative version holds a T-stub that was not read)
    job->tensionTStub.weldCheckOff = 1;
    // a job of standardised partial factors computes with those of the national-annex set in force
    if (job->partialFactors.mode != 0) Refresh_Partial_Factor_Set(&job->partialFactors);
    if (job->boltedJointOn && !Fastener_Has_One_Reading(&job->boltedJoint.fastener, "Schraubenverbindung")) return 1;
    // a check switched off that the page always runs
    if (job->boltedJointOn)
        if (const char* reason = Bolted_Joint_Switch_Refusal(&job->boltedJoint)) return Refuse("Schraubenverbindung: %s", reason), 1;
    if (job->tensionTStubOn && !TStub_Has_One_Reading(&job->tensionTStub)) return 1;
    // a slot or plug weld carries shear only and is given the forces in plate 1, the one form its
    // page offers: a loading of another form would be dropped by the weld's validation (a slot
    // weld under 5000 kN/m given per length computed to U = 0)
    if (job->weldJointOn) {
        const WeldCheckRecord& w = job->weldJoint;
        const int kind = w.weld.weld_type;
        if ((kind == WELD_SLOT || kind == WELD_PLUG) && w.input_mode != WELD_INPUT_FORCES)
            return Refuse("Schweißnaht: %s nur mit Bemessungsschnittgrößen im Anschlussblech 1, nicht mit %s (die "_cp
                          "Eingabe bietet keine andere Form)",
                          kind == WELD_SLOT ? "Schlitznaht" : "Lochschweißung"_cp,
                          w.input_mode == WELD_INPUT_STRESSES ? "Bemessungsspannungen" : "Kräften je Längeneinheit"_cp),
                   1;
    }
    if (job->boltedJointOn) job->boltNotes = Complete_Fastener(&job->boltedJoint.fastener);
    if (job->tensionTStubOn) {
        TStubRecord& t = job->tensionTStub;
        job->tensionBoltNotes = Complete_Fastener(&t.fastener);
        Check_TStub_Bolt_Positions(&t, t.flangeKind, t.fastener.d_p, nullptr, 0);
    }
    return 0;
}

const char* Get_Connection_Job_Refusal(void) { return RefusalText[0] != '\0' ? RefusalText : nullptr; }

const char* Connection_Job_Fastener_Refusal(const ConnectionJobRecord* job) {
    RefusalText[0] = '\0';
    if (job == nullptr) return nullptr;
    if (job->boltedJointOn && !Fastener_Has_One_Reading(&job->boltedJoint.fastener, "Schraubenverbindung")) return RefusalText;
    if (job->tensionTStubOn && !TStub_Has_One_Reading(&job->tensionTStub)) return RefusalText;
    return nullptr;
}

void Clear_Connection_Job_Refusal(void) { RefusalText[0] = '\0'; }

void Set_Connection_Job_Refusal(const char* text) { Refuse("%s", text != nullptr ? text : ""); }

void Write_Connection_Job_Notes(FILE* stream, const FastenerRecord* f, int notes, int shear_category) {
    if (stream == nullptr || notes == 0 || f == nullptr) return;
    if (notes & JOB_NOTE_NOT_PRELOADABLE) {
        Write_OLI_Line(stream, "%sHinweis: ", LinePrefixText);
        Write_Preload_Reason(stream, f);
        if (shear_category == SHEAR_CATEGORY_A)
            Write_OLI_Line(stream, "; die Verbindung wird als Scher-/Lochleibungsverbindung (Kategorie A) nachgewiesen\n");
        else if (shear_category == SHEAR_CATEGORY_B || shear_category == SHEAR_CATEGORY_C)
            Write_OLI_Line(stream, "; eine gleitfeste Verbindung (Kategorie B oder C) ist mit ihr nicht nachweisbar\n");
        else
            Write_OLI_Line(stream, "; die Schraube wird ohne Vorspannung und nicht gleitfest angesetzt\n");
    }
    if (notes & JOB_NOTE_LONG_SLOT) {
        const bool across = f->kind_of_hole == HOLE_SHORT_SLOT_ACROSS;
        Write_OLI_Line(stream,
                       "%sHinweis: große Langlöcher gibt es nur in gleitfesten Verbindungen; das Loch wird als "_cp
                       "Langloch %s mit der Lochlänge d╬\\L╬r = %.1lf mm nachgewiesen\n"_cp,
                       LinePrefixText, across ? "quer zur Kraftrichtung" : "in Kraftrichtung", f->d + f->extra_clearance);
    }
    Add_OLI_Space_Before(0.3);
}
