// Stress-strain lines: built-in laws, limit strains, compilation into segments, evaluation.
//
// State kept here: the table of the 25 built-in lines (filled and compiled on first use, never
// freed) and the global material modification (defaults: off).  A compiled law is ordered by
// the segments' end strains; a strain belongs to the first segment whose end is not below it.
#include "general_section/general_section_laws.h"

#include <cmath>
#include <cstring>

#include "general_section/general_section_integration.h"

namespace {

struct BuiltInLaw {
    const char* name;
    int number;
    int word;
    double betaD, betaZ, epsD, epsZ, epsu, exponent;
};

const BuiltInLaw BuiltInLaws[] = {
    {"B15", -15, 0x8001, 10500, 0, -2, 0, -3.5, 2},
    {"B25", -25, 0x8001, 17500, 0, -2, 0, -3.5, 2},
    {"B35", -35, 0x8001, 23000, 0, -2, 0, -3.5, 2},
    {"B45", -45, 0x8001, 27000, 0, -2, 0, -3.5, 2},
    {"B55", -55, 0x8001, 30000, 0, -2, 0, -3.5, 2},
    {"BSt 220/340", -220, 0x8002, 220000, 220000, -1.048, 1.048, 5, 1},
    {"BSt 420 S", -420, 0x8002, 420000, 420000, -2, 2, 5, 1},
    {"BSt 500 S", -500, 0x8002, 500000, 500000, -2.381, 2.381, 5, 1},
    {"C12/15", -1215, 0x8001, 12000, 0, -2, 0, -3.5, 2},
    {"C16/20", -1620, 0x8001, 16000, 0, -2, 0, -3.5, 2},
    {"C20/25", -2025, 0x8001, 20000, 0, -2, 0, -3.5, 2},
    {"C25/30", -2530, 0x8001, 25000, 0, -2, 0, -3.5, 2},
    {"C30/37", -3037, 0x8001, 30000, 0, -2, 0, -3.5, 2},
    {"C35/45", -3545, 0x8001, 35000, 0, -2, 0, -3.5, 2},
    {"C40/50", -4050, 0x8001, 40000, 0, -2, 0, -3.5, 2},
    {"C45/55", -4555, 0x8001, 45000, 0, -2, 0, -3.5, 2},
    {"C50/60", -5060, 0x8001, 50000, 0, -2, 0, -3.5, 2},
    {"C55/67", -5567, 0x8001, 55000, 0, -2.2, 0, -3.1, 1.75},
    {"C60/75", -6075, 0x8001, 60000, 0, -2.3, 0, -2.9, 1.6},
    {"C70/85", -7085, 0x8001, 70000, 0, -2.4, 0, -2.7, 1.45},
    {"C80/95", -8095, 0x8001, 80000, 0, -2.5, 0, -2.6, 1.4},
    {"C90/105", -90105, 0x8001, 90000, 0, -2.6, 0, -2.6, 1.4},
    {"C100/115", -100115, 0x8001, 100000, 0, -2.6, 0, -2.6, 1.4},
    {"BSt 500 SA", -5001, 0x8002, 500000, 500000, -2.5, 2.5, 25, 1},
    {"BSt 500 SB", -5002, 0x8002, 500000, 500000, -2.5, 2.5, 25, 1},
};

const int BuiltInCount = static_cast<int>(sizeof BuiltInLaws / sizeof BuiltInLaws[0]);

MaskStressStrainLine BuiltInLines[BuiltInCount];
char BuiltInNames[BuiltInCount][16];
bool BuiltInsReady = false;

const MaskMaterialModification DefaultModification = {0.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 0};
MaskMaterialModification Modification = DefaultModification;

void Prepare_Built_Ins() {
    if (BuiltInsReady) return;
    BuiltInsReady = true;
    for (int i = 0; i < BuiltInCount; i++) {
        const BuiltInLaw& law = BuiltInLaws[i];
        MaskStressStrainLine& line = BuiltInLines[i];
        line = MaskStressStrainLine{};
        Init_Mask_Element_Header(&line.header, &MaskStressStrainLineDescriptor, law.number, 1);
        line.function_word = law.word;
        std::strncpy(BuiltInNames[i], law.name, sizeof BuiltInNames[i] - 1);
        line.name = BuiltInNames[i];
        line.parameters[0] = law.betaD;
        line.parameters[1] = law.betaZ;
        line.parameters[2] = law.epsD;
        line.parameters[3] = law.epsZ;
        line.parameters[4] = law.epsu;
        line.parameters[6] = law.exponent;
        line.reference_value = -1.0;
        Compile_Mask_Stress_Strain_Line(&line, nullptr);
    }
}

// 1 for a compression line, 2 for a symmetric line.
int Line_Class(const MaskStressStrainLine* line) {
    int type = line->function_word & MaskLineTypeMask;
    if (type == MaskLineTypeConcrete) return 1;
    if (type == MaskLineTypeSteel) return 2;
    return line->parameters[4] >= 0.0 ? 2 : 1;
}

// ---- segment building ----

MaskLawSegment Template_Segment() {
    MaskLawSegment s{};
    s.strain_scale = 1.0;
    s.shape_kind = -1;
    return s;
}

struct SegmentTable {
    MaskLawSegment seg[16];
    int n = 0;

    MaskLawSegment& Add(double origin, double end) {
        MaskLawSegment& s = seg[n < 15 ? n++ : 15];
        s = Template_Segment();
        s.origin_strain = origin;
        s.end_strain = end;
        return s;
    }
};

// Constant stress; zero stays the empty template.
void Set_Constant(MaskLawSegment& s, double value) {
    s.stress_offset = value;
    s.shape_kind = value != 0.0 ? 0 : -1;
}

// Linear stress value + slope * (eps - origin).
void Set_Linear(MaskLawSegment& s, double value, double slope) {
    s.stress_offset = value;
    s.stress_range = slope;
    s.strain_scale = 1.0;
    s.shape_parameter = 1.0;
    s.shape_kind = 1;
}

void Set_Shape(MaskLawSegment& s, int kind, double offset, double range, double scale, double p) {
    s.stress_offset = offset;
    s.stress_range = range;
    s.strain_scale = scale;
    s.shape_parameter = p;
    s.shape_kind = kind;
}

// Constant beyond a limit strain, or linear with the stiffness term k when there is one.
void Set_Outside(MaskLawSegment& s, double value, double k) {
    if (k > 0.0)
        Set_Linear(s, value, k);
    else
        Set_Constant(s, value);
}

// Shape kind of the ascending branch by function number and exponent.
int Branch_Kind(int function, double n) {
    if (function == 1 || function == 3) return 4;
    if (function == 2 || function == 4) return 5;
    if (n == 2.0) return 2;
    if (n == 1.0) return 1;
    return 3;
}

double Raw_Stress(const MaskLawSegment& s, double strain) {
    if (s.shape_kind < 0) return 0.0;
    return s.stress_offset +
           s.stress_range *
               Mask_Law_Shape(s.shape_kind, (strain - s.origin_strain) * s.strain_scale,
                              s.shape_parameter);
}

double Raw_Tangent(const MaskLawSegment& s, double strain) {
    if (s.shape_kind < 0) return 0.0;
    return s.stress_range * s.strain_scale *
           Mask_Law_Shape_Slope(s.shape_kind, (strain - s.origin_strain) * s.strain_scale,
                                s.shape_parameter);
}

// Jumps of stress and tangent at every segment end (after minus before).
void Set_Jumps(SegmentTable& t) {
    for (int i = 0; i < t.n; i++) {
        MaskLawSegment& s = t.seg[i];
        if (i + 1 < t.n) {
            double e = s.end_strain;
            s.stress_jump = Raw_Stress(t.seg[i + 1], e) - Raw_Stress(s, e);
            s.tangent_jump = Raw_Tangent(t.seg[i + 1], e) - Raw_Tangent(s, e);
        } else {
            s.stress_jump = 0.0;  // the last segment has no border
            s.tangent_jump = 0.0;
        }
    }
}

// Adjacent constant or linear pieces of the same kind that continue each other become one:
// the later piece takes the earlier one's place.
void Merge_Segments(SegmentTable& t, const double* p) {
    double strains = std::fabs(p[3]) + std::fabs(p[2]);
    if (strains <= 0.0) strains = 1.0;
    double tolerance = 1e-10 * (std::fabs(p[0]) + std::fabs(p[1]));
    int i = 1;
    while (i < t.n) {
        const MaskLawSegment& a = t.seg[i - 1];
        const MaskLawSegment& b = t.seg[i];
        bool merge = false;
        if (a.shape_kind == b.shape_kind && (a.shape_kind == 0 || a.shape_kind == 1) &&
            std::fabs(a.stress_jump) + std::fabs(a.tangent_jump) * strains < tolerance) {
            merge = a.shape_kind == 0 ||
                    std::fabs(a.stress_range * a.strain_scale - b.stress_range * b.strain_scale) <
                        tolerance / strains;
        }
        if (merge) {
            for (int j = i - 1; j + 1 < t.n; j++) t.seg[j] = t.seg[j + 1];
            t.n--;
        } else {
            i++;
        }
    }
}

void Build_Rigid_Plastic(SegmentTable& t, const double* p) {
    MaskLawSegment& c = t.Add(0.0, 0.0);
    c.stress_offset = -p[0];
    if (p[0] > 0.0) c.shape_kind = 0;
    MaskLawSegment& d = t.Add(0.0, MaskNoStrainLimit);
    d.stress_offset = p[1];
    if (p[1] > 0.0) d.shape_kind = 0;
}

// Structural steel with a yield plateau and strain hardening (functions 5 and 6), mirrored
// about zero strain; function 6 softens to zero stress between epsZ and the limit strain.
void Build_Hardening_Steel(SegmentTable& t, const double* p, int function, double k) {
    double E = p[7], fy = p[1];
    double ey = E > 0.0 ? fy / E : 0.0;
    double fu, eh, q;
    if (p[0] <= p[1]) {
        fu = p[1];
        eh = ey;
        q = 2.01;
    } else {
        fu = p[0];
        if (p[2] <= ey) {
            eh = ey;
            q = 2.01;
        } else {
            eh = p[2];
            q = std::fmax(2.01, (p[2] - ey) * E / (p[0] - p[1]));
        }
    }
    double eu = std::fabs(p[4]), eZ = p[3];
    // A negative exponent lowers the compression strengths and the elastic line.
    double fyc = fy, fuc = fu, Ec = E;
    if (p[6] < 0.0) {
        fyc = std::fmax(fy + p[6], 0.0);
        fuc = fu + p[6];
        Ec = ey > 0.0 ? fyc / ey : 0.0;
        if (fuc <= 0.0) fyc = fuc = Ec = 0.0;
    }
    double curve_scale = eh > ey ? std::sqrt(q * (q - 2.0)) / ((eh - ey) * (q - 1.0)) : 0.0;
    double curve_factor = (q - 1.0) / (q - 2.0);

    Set_Outside(t.Add(-eu, -eu), function == 6 ? 0.0 : -fuc, k);
    if (eZ < eu) {
        MaskLawSegment& s = t.Add(-eu, -eZ);
        if (function == 6)
            Set_Linear(s, 0.0, -fuc / (eu - eZ));
        else
            Set_Constant(s, -fuc);
    }
    if (eh < eZ) Set_Constant(t.Add(-eh, -eh), -fuc);
    if (ey < eh)
        Set_Shape(t.Add(-eh, -ey), 6, -fuc, (fuc - fyc) * curve_factor, curve_scale, q);
    if (ey > 0.0) Set_Linear(t.Add(0.0, ey), 0.0, Ec);
    if (ey < eh)
        Set_Shape(t.Add(eh, eh), 6, fu, -(fu - fy) * curve_factor, -curve_scale, q);
    if (eh < eZ) Set_Constant(t.Add(eh, eZ), fu);
    if (eZ < eu) {
        MaskLawSegment& s = t.Add(eZ, eu);
        if (function == 6)
            Set_Linear(s, fu, -fu / (eu - eZ));
        else
            Set_Constant(s, fu);
    }
    Set_Outside(t.Add(eu, MaskNoStrainLimit), function == 6 ? 0.0 : fu, k);
}

// Concrete, reinforcing steel and every other law, from compression to tension.
void Build_General(SegmentTable& t, const double* p, int function, bool compression, double k) {
    double bD = p[0], bZ = p[1], eD = p[2], eZ = p[3], n = p[6], m = p[7];
    double ecu = -std::fabs(p[4]);
    double esu = compression ? MaskNoStrainLimit : std::fabs(p[4]);

    // a. beyond the compression limit
    Set_Outside(t.Add(ecu, ecu), function == 4 ? 0.0 : (ecu - eD) * m - bD, k);
    // b. from the compression limit to the strain at strength
    if (ecu < eD) {
        MaskLawSegment& s = t.Add(eD, eD);
        if (function == 3 || function == 4) {
            if (n != 0.0) {
                if (function == 4)
                    Set_Linear(s, -bD, bD / (ecu - eD));
                else
                    Set_Shape(s, 4, 0.0, -bD, 1.0 / eD, n);
                if (function == 3) s.origin_strain = 0.0;
            }
        } else if (m == 0.0) {
            Set_Constant(s, -bD);
        } else {
            Set_Linear(s, -bD, m);
        }
    }
    // c. ascending branch up to zero strain
    bool branch = false;
    double E0 = 0.0;
    if (eD < 0.0) {
        MaskLawSegment& s = t.Add(0.0, 0.0);
        if (n != 0.0) {
            Set_Shape(s, Branch_Kind(function, n), 0.0, -bD, 1.0 / eD, n);
            E0 = Raw_Tangent(s, 0.0);
        }
        branch = true;
    }
    // d. tension up to epsZ; level is the stress that the plateau carries on
    double level = compression ? 0.0 : bZ;
    double plateau_start = eZ;
    if (eZ > 0.0) {
        if (compression) {
            if (function == 7 && branch && bZ != 0.0) {
                Set_Shape(t.Add(0.0, eZ), 3, 0.0, bZ, 1.0 / eZ, std::fmax(0.0, E0 / (bZ / eZ)));
                level = bZ;
            } else if (bZ != 0.0) {
                Set_Shape(t.Add(0.0, eZ), 1, 0.0, bZ, 1.0 / eZ, 1.0);
                if (function == 9) {
                    level = bZ;
                } else if (function == 8) {
                    level = p[10] * bZ;
                    if (p[11] > 0.0) {
                        plateau_start = (1.0 + p[11]) * eZ;
                        Set_Linear(t.Add(eZ, plateau_start), bZ, (level - bZ) / (p[11] * eZ));
                    }
                }
            }
        } else {
            MaskLawSegment& s = t.Add(0.0, eZ);
            if (n != 0.0) Set_Shape(s, Branch_Kind(function, n), 0.0, bZ, 1.0 / eZ, n);
        }
    }
    // e. tension plateau
    if (plateau_start < esu) {
        MaskLawSegment& s = t.Add(plateau_start, esu);
        if (compression && level == 0.0) {
            // tension branch ended or none: no stress
        } else if (m != 0.0) {
            Set_Linear(s, level, m);
        } else {
            Set_Constant(s, level);
        }
    }
    // f. beyond the tension limit
    if (esu < MaskNoStrainLimit)
        Set_Outside(t.Add(esu, MaskNoStrainLimit), level + (esu - plateau_start) * m, k);
}

// Stress of a compiled law at a strain with the material modification, no caller factor.
double Law_Stress(const MaskCompiledLaw* law, double strain) {
    double me, ms, mt;
    Get_Mask_Material_Side_Factors(strain, &me, &ms, &mt);
    double e = me * strain;
    for (int i = 0; i < law->segment_count; i++) {
        const MaskLawSegment& s = law->segments[i];
        if (s.end_strain < e) continue;
        if (s.shape_kind < 0) return 0.0;
        return ms * (s.stress_offset +
                     s.stress_range * Mask_Law_Shape(s.shape_kind,
                                                     (e - s.origin_strain) * s.strain_scale,
                                                     s.shape_parameter));
    }
    return 0.0;
}

}  // namespace

// ---- built-in laws ----

MaskStressStrainLine* Find_Built_In_Stress_Strain_Line(const char* name) {
    if (name == nullptr) return nullptr;
    Prepare_Built_Ins();
    for (int i = 0; i < BuiltInCount; i++)
        if (std::strcmp(BuiltInLaws[i].name, name) == 0) return &BuiltInLines[i];
    return nullptr;
}

int Get_Built_In_Stress_Strain_Line_Count(void) {
    return BuiltInCount;
}

MaskStressStrainLine* Get_Built_In_Stress_Strain_Line(int index) {
    if (index < 0 || index >= BuiltInCount) return nullptr;
    Prepare_Built_Ins();
    return &BuiltInLines[index];
}

int Make_Bilinear_Steel_Law(double E, double strength, double limit_strain,
                            double hardening_slope, double* block) {
    if (block == nullptr) return 0;
    double eu = limit_strain > 0.0 ? limit_strain : 150.0;
    double f = strength * 1000.0;  // N/mm^2 -> kN/m^2
    if (f > E * eu) E = f / eu;    // the strength must be reached before the limit strain
    double Eh;
    if (hardening_slope >= 0.9999 * E)
        Eh = 0.9999 * E;
    else
        Eh = hardening_slope >= 0.0 ? hardening_slope : 0.0;
    double ey = (f - eu * Eh) / (E - Eh);
    for (int i = 0; i < 14; i++) block[i] = 0.0;
    block[0] = block[1] = E * ey;
    block[2] = -ey;
    block[3] = ey;
    block[4] = eu;
    block[6] = 1.0;
    block[7] = Eh;
    return 1;
}

// ---- limits ----

int Get_Mask_Line_Strain_Limits(const MaskStressStrainLine* line, double* lower, double* upper) {
    if (line == nullptr) return 0;
    int cls = Line_Class(line);
    double eu = std::fabs(line->parameters[4]);
    if (lower != nullptr) *lower = -eu;
    if (upper != nullptr) *upper = cls == 1 ? MaskNoStrainLimit : eu;
    return cls;
}

int Calc_Mask_Section_Strain_Limits(MaskSection* section) {
    if (section == nullptr) return 0;
    bool any_compression = false, any_symmetric = false;
    double c_min = 0.0, c_strength = 0.0, s_min = 0.0, s_max = 0.0;
    int n = Get_Mask_Stress_Strain_Line_Count(section);
    for (int i = 0; i < n; i++) {
        const MaskStressStrainLine* line = Get_Mask_Stress_Strain_Line(section, i);
        if (line == nullptr) continue;
        double eu = std::fabs(line->parameters[4]);
        if (Line_Class(line) == 1) {
            if (!any_compression || -eu < c_min) c_min = -eu;
            if (!any_compression || line->parameters[2] > c_strength)
                c_strength = line->parameters[2];
            any_compression = true;
        } else {
            if (!any_symmetric || -eu < s_min) s_min = -eu;
            if (!any_symmetric || eu > s_max) s_max = eu;
            any_symmetric = true;
        }
    }
    if (!any_symmetric) {
        s_min = c_min;
        s_max = c_strength;
    }
    if (!any_compression) {
        c_min = s_min;
        c_strength = s_max;
    }
    section->strain_limits[0] = 0.0;
    section->strain_limits[1] = c_min;
    section->strain_limits[2] = c_strength;
    section->strain_limits[3] = s_min;
    section->strain_limits[4] = s_max;
    for (double& w : section->work) w = 0.0;
    section->flags |= MaskLimitsValid;
    return 1;
}

// ---- compilation ----

int Compile_Mask_Stress_Strain_Line(MaskStressStrainLine* line, const MaskCalcOptions* options) {
    if (line == nullptr) return 0;
    const double* p = line->parameters;
    int flags = options != nullptr ? options->flags : 0;
    double factor = options != nullptr ? options->factor : 0.0;
    bool compression = Line_Class(line) == 1;
    int function = (line->function_word >> 24) & 0xFF;
    MaskCompiledLaw& law = line->law;

    // 1. the line's own strain state
    if ((flags & 0x1000) != 0) {
        law.prestrain = MaskStrainState{0.0, 0.0, 0.0, 0.0};
    } else {
        law.prestrain.angle = p[9];
        law.prestrain.strain = p[5];
        law.prestrain.curvature = p[8];
    }
    // 2. stiffness term beyond the limit strains
    double k = 0.0;
    if ((flags & 0x1) != 0 && factor > 0.0 &&
        !(((flags & 0x4) != 0 && !compression) || ((flags & 0x2) != 0 && compression))) {
        double denominator = std::fabs(p[3]) + std::fabs(p[2]);
        if (denominator > 0.0) k = factor * (std::fabs(p[0]) + std::fabs(p[1])) / denominator;
    }

    SegmentTable t;
    if (p[6] >= 10000.0)
        Build_Rigid_Plastic(t, p);
    else if (function == 5 || function == 6)
        Build_Hardening_Steel(t, p, function, k);
    else
        Build_General(t, p, function, compression, k);
    Set_Jumps(t);
    Merge_Segments(t, p);

    int count = t.n < MaskMaxLawSegments ? t.n : MaskMaxLawSegments;
    law.segment_count = count;
    for (int i = 0; i < MaskMaxLawSegments; i++)
        law.segments[i] = i < count ? t.seg[i] : Template_Segment();
    return 1;
}

int Compile_Mask_Section_Lines(MaskSection* section) {
    if (section == nullptr) return 0;
    section->flags &= ~MaskLinePrestrainPresent;
    int result = 1;
    int n = Get_Mask_Stress_Strain_Line_Count(section);
    for (int i = 0; i < n; i++) {
        MaskStressStrainLine* line = Get_Mask_Stress_Strain_Line(section, i);
        if (line == nullptr || !Compile_Mask_Stress_Strain_Line(line, &section->options)) {
            result = 0;
            continue;
        }
        if (line->law.prestrain.strain != 0.0 || line->law.prestrain.curvature != 0.0)
            section->flags |= MaskLinePrestrainPresent;
    }
    section->flags |= MaskLinesCompiled;
    return result;
}

int Compile_Mask_Section_Lines_Part(MaskSection* section, int mode) {
    if (section == nullptr) return 0;
    Compile_Mask_Section_Lines(section);
    if (mode == 1 || mode == 2) {
        int n = Get_Mask_Stress_Strain_Line_Count(section);
        for (int i = 0; i < n; i++) {
            MaskStressStrainLine* line = Get_Mask_Stress_Strain_Line(section, i);
            if (line == nullptr) continue;
            MaskCompiledLaw& law = line->law;
            // split the segment whose range spans zero strain
            for (int j = 0; j < law.segment_count; j++) {
                double begin = j == 0 ? -MaskNoStrainLimit : law.segments[j - 1].end_strain;
                if (begin < 0.0 && law.segments[j].end_strain > 0.0) {
                    if (law.segment_count < MaskMaxLawSegments) {
                        for (int m = law.segment_count; m > j; m--)
                            law.segments[m] = law.segments[m - 1];
                        law.segment_count++;
                        law.segments[j].end_strain = 0.0;
                        law.segments[j].stress_jump = 0.0;
                        law.segments[j].tangent_jump = 0.0;
                    }
                    break;
                }
            }
            if (mode == 1) {
                for (int j = 0; j < law.segment_count && law.segments[j].end_strain <= 0.0; j++)
                    law.segments[j] = Template_Segment();
            } else {
                for (int j = law.segment_count - 1; j >= 0 && law.segments[j].end_strain > 0.0;
                     j--)
                    law.segments[j] = Template_Segment();
            }
        }
    }
    section->flags |= MaskLinesCompiled;
    return 1;
}

// ---- evaluation ----

double Mask_Law_Shape(int kind, double x, double p) {
    switch (kind) {
        case 0: return 0.0;
        case 1: return x;
        case 2: return x * (2.0 - x);
        case 4: return x < 1.0 ? x * (p - x) / (1.0 + (p - 2.0) * x) : 1.0;
        case 5: return x < 1.0 ? 3.0 * x / (2.0 + x * x * x) : 1.0;
        case 6: return x < 1.0 ? 1.0 - std::sqrt(1.0 - x * x) : 1.0;
        default:
            if (kind < 0) return 0.0;
            return x < 1.0 ? 1.0 - std::pow(1.0 - x, p) : 1.0;  // kind 3 and above 6
    }
}

double Mask_Law_Shape_Slope(int kind, double x, double p) {
    switch (kind) {
        case 0: return 0.0;
        case 1: return 1.0;
        case 2: return 2.0 * (1.0 - x);
        case 4: {
            if (x >= 1.0) return 0.0;
            double d = 1.0 + (p - 2.0) * x;
            return (p - x * (2.0 + (p - 2.0) * x)) / (d * d);
        }
        case 5: {
            if (x >= 1.0) return 0.0;
            double d = 2.0 + x * x * x;
            return 6.0 * (1.0 - x * x * x) / (d * d);
        }
        case 6: return x < 1.0 ? x / std::sqrt(1.0 - x * x) : 0.0;
        default:
            if (kind < 0) return 0.0;
            return x < 1.0 ? p * std::pow(1.0 - x, p - 1.0) : 0.0;
    }
}

int Eval_Mask_Law_Segment(const MaskLawSegment* segment, double a, double strain, double* stress,
                          double* tangent) {
    if (segment == nullptr) return 0;
    if (segment->shape_kind < 0) {
        if (stress != nullptr) *stress = 0.0;
        if (tangent != nullptr) *tangent = 0.0;
        return 1;
    }
    double me, ms, mt;
    Get_Mask_Material_Side_Factors(strain, &me, &ms, &mt);
    double x = (me * strain - segment->origin_strain) * segment->strain_scale;
    int kind = segment->shape_kind;
    double p = segment->shape_parameter;
    if (stress != nullptr)
        *stress = (segment->stress_offset + segment->stress_range * Mask_Law_Shape(kind, x, p)) *
                  a * ms;
    if (tangent != nullptr)
        *tangent = Mask_Law_Shape_Slope(kind, x, p) * segment->strain_scale *
                   segment->stress_range * mt * a;
    return 1;
}

int Eval_Mask_Law(const MaskCompiledLaw* law, double a, double strain, double* stress,
                  double* tangent) {
    if (law == nullptr) return 0;
    double me, ms, mt;
    Get_Mask_Material_Side_Factors(strain, &me, &ms, &mt);
    double e = me * strain;
    for (int i = 0; i < law->segment_count; i++)
        if (law->segments[i].end_strain >= e)
            return Eval_Mask_Law_Segment(&law->segments[i], a, strain, stress, tangent);
    return 1;
}

void Get_Mask_Material_Modification(MaskMaterialModification* block) {
    if (block != nullptr) *block = Modification;
}

void Set_Mask_Material_Modification(const MaskMaterialModification* block) {
    if (block != nullptr) Modification = *block;
}

void Reset_Mask_Material_Modification(void) {
    Modification = DefaultModification;
}

void Get_Mask_Material_Side_Factors(double strain, double* strain_factor, double* stress_factor,
                                    double* tangent_factor) {
    double me = 1.0, ms = 1.0, mt = 1.0;
    if (Modification.flags != 0) {
        if (strain <= Modification.threshold) {
            if ((Modification.flags & 0x1) != 0) {
                me = Modification.below_strain_factor;
                ms = Modification.below_stress_factor;
                mt = Modification.below_tangent_factor;
            }
        } else if ((Modification.flags & 0x2) != 0) {
            me = Modification.above_strain_factor;
            ms = Modification.above_stress_factor;
            mt = Modification.above_tangent_factor;
        }
    }
    if (strain_factor != nullptr) *strain_factor = me;
    if (stress_factor != nullptr) *stress_factor = ms;
    if (tangent_factor != nullptr) *tangent_factor = mt;
}

void Get_Mask_Material_Factors(double strain, double* stress_factor, double* tangent_factor) {
    Get_Mask_Material_Side_Factors(strain, nullptr, stress_factor, tangent_factor);
}

int Calc_Mask_Point_Strain_Stress(const MaskSection* section, const MaskGroup* group,
                                  const MaskStrainState* state, double y, double z,
                                  double* strain, double* stress) {
    MaskStrainState s = state != nullptr ? *state : MaskStrainState{0.0, 0.0, 0.0, 0.0};
    double e = s.strain + s.curvature * (std::cos(s.angle) * y + std::sin(s.angle) * z);
    const MaskStressStrainLine* line = group != nullptr ? group->line : nullptr;
    if (line != nullptr) {
        // the line's own strain state is given in the section's input axes
        const MaskStrainState& L = line->law.prestrain;
        double a = L.angle - (section != nullptr ? section->transformation.angle : 0.0);
        if (L.strain != 0.0 || L.curvature != 0.0)
            e += (L.strain + L.curvature * (std::cos(a) * y + std::sin(a) * z)) *
                 MaskLinePrestrainFactor;
    }
    if (group != nullptr) {
        const double* g = group->own_strain.g;
        e -= s.factor * (g[0] + g[1] * y + g[2] * z);
    }
    if (strain != nullptr) *strain = e;
    if (stress == nullptr) return 1;
    // Without a group or line there is no law: the stress is 0.
    *stress = line != nullptr ? Law_Stress(&line->law, e) : 0.0;
    return 1;
}

int Calc_Mask_Line_Stress(const MaskStressStrainLine* line, double strain, double* stress) {
    if (stress != nullptr) *stress = 0.0;
    if (line == nullptr) return 0;
    MaskStressStrainLine copy = *line;
    copy.law.state = MaskStrainState{0.0, 0.0, 0.0, 0.0};
    if (!Compile_Mask_Stress_Strain_Line(&copy, nullptr)) return 0;
    if (stress != nullptr) *stress = Law_Stress(&copy.law, strain);
    return 1;
}
