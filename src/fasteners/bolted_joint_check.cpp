// Bolted joint check (EN 1993-1-8): the run over input check, partial factors, the category
// checks or the pin check, and the summary of a linked joint.  No state.
#include "fasteners/bolted_joint_check.h"

#include <cmath>

#include "platform/platform.h"
#include "fasteners/joint_category_checks.h"
#include "fasteners/joint_input_check.h"
#include "fasteners/joint_support.h"
#include "fasteners/pin_joint_check.h"
#include "printlist/printlist.h"

namespace {

// The summary a connection job prints for its joint.
void Print_Summary(const BoltedJointRecord* r, FILE* stream, int level) {
    bool fault = (r->result_flags & JOINT_FAULT) != 0;
    double U = r->U_max;
    if (U > 0.001 || fault) {
        Add_OLI_Space_Before(0.3);
        Write_OLI_Line(stream, "%s%sMaximale Ausnutzung", LinePrefixText, level >= 2 ? "╬H"_cp : "");
        const bool unbounded = Is_Unbounded_Utilisation(U);  // a resistance used up by another force
        // every utilisation that was determined is printed, however far beyond 1 it lies
        if (U > 0.001) {
            if (unbounded)
                Write_OLI_Line(stream, " %s  %s\n", Get_Unbounded_Utilisation_Text("U╬\\max╬r"_cp), Get_Verdict_Not_Ok());
            else
                Write_OLI_Line(stream, " U╬\\max╬r = %.3lf%s\n"_cp, U, Get_Utilisation_Bound_Text(U, r->tolerance));
            Write_Governing_Joint_Check(r, stream);
            if (r->result_flags & JOINT_FAULT_GEOMETRY)
                Write_Red_Message(stream, "Voraussetzungen nicht erfüllt (Geometrie)"_cp);
            if (r->result_flags & JOINT_FAULT_SCREW_IN)
                Write_Red_Message(stream, "Voraussetzungen nicht erfüllt (Einschraubtiefe)"_cp);
        } else {
            Write_OLI_Line(stream, " nicht ermittelbar\n");
            if (r->unmet_condition[0] != '\0')
                Write_OLI_Line(stream, "%sVoraussetzung nicht erfüllt: %s\n"_cp, LinePrefixText, r->unmet_condition);
        }
    }
    Add_OLI_Space_Before(0.3);
    // judged as the job judges its result: U <= 1 + tolerance is carried
    if (fault && r->unmet_condition[0] != '\0')
        Write_OLI_Line(stream, "%s╬B%s╬r  (Voraussetzungen nicht erfüllt)\n"_cp, LinePrefixText,
                       Get_Text_Capacity_Not_Ensured());
    else if (U < -0.001 || Get_Utilisation_Verdict(U, r->tolerance) == UTILISATION_EXCEEDED || fault)
        Write_OLI_Line(stream, "%s╬B%s\n"_cp, LinePrefixText, Get_Text_Capacity_Not_Ensured());
    else if (level >= 1)
        Write_Utilisation_Closing_Line(stream, U, r->tolerance);
    // a condition of the detailing that the joint's verdict does not carry
    Write_Single_Lap_Washer_Condition(r, stream);
    Write_EC3_1_8_Condition_Note(stream);
}

}  // namespace

void Write_Governing_Joint_Check(const BoltedJointRecord* r, FILE* stream) {
    if (r == nullptr || stream == nullptr || r->governing_check == nullptr) return;
    if (Get_Utilisation_Verdict(r->U_max, r->tolerance) != UTILISATION_EXCEEDED) return;
    if (Is_Unbounded_Utilisation(r->U_max))
        Write_OLI_Line(stream, "%smaßgebend: %s (Widerstand 0)\n"_cp, LinePrefixText, r->governing_check);
    else
        Write_OLI_Line(stream, "%smaßgebend: %s (U = %.3lf)\n"_cp, LinePrefixText, r->governing_check, r->U_max);
}

int Check_Bolted_Joint(BoltedJointRecord* r, FILE* stream, int level) {
    if (r == nullptr) return 1;
    r->result_flags = 0;
    Clear_Bolted_Joint_Results(r);
    int kind = r->fastener.kind;
    int input_fault = 0;
    if (kind < FASTENER_BOLT || kind > FASTENER_ANCHOR_BOLT) {
        // a record of no fastener kind is no verified joint
        Write_OLI_Line(stream, "%s╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden %s\n"_cp,
                       LinePrefixText, Get_Verdict_Failed_Marks());
        input_fault = 1;
    } else {
        input_fault = Check_Bolted_Joint_Input(r, stream, 0);
        if (!input_fault) input_fault = Check_Joint_Partial_Factors(r, stream);
    }
    // A shear force on a bolt or a pin acts whichever way it points (a pin's eye bars pull or
    // push it alike, Table 3.9 and 3.10 take the force's magnitude): with design forces given the
    // checks take the magnitudes (the input check has noted each negative one), the record keeps
    // the values as given; so too a pin's given bending moment.
    double* const shears[] = {&r->F_v_Ed, &r->F_v_Ed_ser, &r->sum_F_v_Ed, &r->V_eff_Ed, &r->pin_extra_value};
    double given[5];
    const bool magnitudes = r->forces_given != 0;
    for (int i = 0; i < 5; ++i) {
        given[i] = *shears[i];
        const bool pin_moment = i == 4;
        if (pin_moment && !(kind == FASTENER_PIN && (r->joint_flags & JOINT_PIN_MOMENT_GIVEN))) continue;
        if (magnitudes) *shears[i] = std::fabs(*shears[i]);
    }
    if (input_fault) {
        r->result_flags |= JOINT_FAULT;
        r->U_max = -1.0;
    } else if (r->fastener.kind == FASTENER_PIN) {
        Check_Pin_Joint(r, stream, level);
    } else {
        Run_Shear_Category_Checks(r, stream, level);
        Run_M12_Rule(r, stream, level);
        if (r->fastener.kind == FASTENER_INJECTION_BOLT) {
            Run_Resin_Bearing_Check(r, stream, level);
            Check_Tension_Without_Category(r, stream);
        } else {
            Run_Tension_Category_Checks(r, stream, level);
            Run_Further_Joint_Checks(r, stream, level);
        }
    }
    if (r->forces_given && r->linked && stream != nullptr) Print_Summary(r, stream, level);
    for (int i = 0; i < 5; ++i) *shears[i] = given[i];
    return input_fault ? 1 : (r->result_flags & JOINT_FAULT);
}
