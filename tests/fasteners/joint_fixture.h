// Fixture of the bolted-joint tests: the records fixture (clean print list, national annex
// "Deutschland", no batch run) with one set of partial factors (gamma_M0 1.0, gamma_M2 1.25,
// gamma_M3 1.25, gamma_M3,ser 1.1, gamma_M4 1.25, gamma_M6,ser 1.0, gamma_M7 1.1) and builders
// of the joints the cases start from.
#pragma once

#include "fasteners/fasteners.h"
#include "section_records/records_fixture.h"

class JointFixture : public RecordsFixture {
protected:
    void SetUp() override {
        RecordsFixture::SetUp();
        Clear_Partial_Factor_Set(&factors);
        factors.mode = 1;
        factors.gamma_M0 = 1.0, factors.gamma_M1 = 1.1, factors.gamma_M2 = 1.25, factors.gamma_M3 = 1.25;
        factors.gamma_M3_ser = 1.1, factors.gamma_M4 = 1.25, factors.gamma_M6_ser = 1.0, factors.gamma_M7 = 1.1;
    }

    // A plate of S235 (f_y 235, f_u 360 up to 40 mm) of thickness t.
    static PlateRecord S235_Plate(double t) {
        PlateRecord p;
        Reset_Plate_Record(&p);
        Set_Material_Defaults(&p.material);
        p.thickness = t;
        Check_Material_for_Thickness(&p.material, t, nullptr, 0, "");
        return p;
    }

    // A joint of a standard-size bolt (size and class indexes of the catalogue, ordinary key
    // width, normal hole, not preloaded) between two S235 plates t1 and t2, linked to the
    // factors of the fixture; the fastener is completed by Check_Fastener_Record.
    BoltedJointRecord Bolt_Joint(int size_index, int class_index, double t1 = 10.0, double t2 = 10.0) {
        BoltedJointRecord j;
        Reset_Bolted_Joint(&j);
        j.fastener.kind = FASTENER_BOLT;
        j.fastener.size_index = size_index;
        j.fastener.class_index = class_index;
        Check_Fastener_Record(&j.fastener, nullptr, 0);
        j.plate1 = S235_Plate(t1);
        j.plate2 = S235_Plate(t2);
        j.partial_factors = &factors;
        return j;
    }

    // A pin joint: pin of diameter d in a hole d0, own material of the given strengths (fy, fu),
    // eye bar 1 of t1 between the two plates t2 of eye bar 2 (S235), gap, double shear.
    BoltedJointRecord Pin_Joint(double d, double d0, double f_yp, double f_up, double t1, double t2, double gap) {
        BoltedJointRecord j;
        Reset_Bolted_Joint(&j);
        j.fastener.kind = FASTENER_PIN;
        j.fastener.material_choice = 2;
        Set_Material_Defaults(&j.fastener.material);
        j.fastener.material.f_y = f_yp, j.fastener.material.f_u = f_up;
        j.fastener.d_pin = d, j.fastener.d0 = d0;
        j.plate1 = S235_Plate(t1);
        j.plate2 = S235_Plate(t2);
        j.shear_planes = 2;
        j.pin_gap = gap;
        j.shear_category = SHEAR_CATEGORY_NONE, j.tension_category = TENSION_CATEGORY_NONE;
        j.partial_factors = &factors;
        return j;
    }

    // Links the joint to a set whose factors are all 0.
    static void Link_Zero_Factors(BoltedJointRecord& j) {
        static PartialFactorSet none;
        Clear_Partial_Factor_Set(&none);
        j.partial_factors = &none;
    }

    // The line of Write_Red_Message with the text.
    static std::string Red_Line(const std::string& text) {
        return std::string(Get_Red_Colour_Code()) + text + Get_Colour_Off_Code() + " " + Get_Verdict_Failed_Marks();
    }

    PartialFactorSet factors;
};
