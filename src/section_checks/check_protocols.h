// Protocols of the cross-section check for a print list: the section with its geometry and
// section values, the material with the fire case, the plastic method with its parameters, the
// elastic checks, the c/t limits and the buckling lengths, and the material line of a round part.
// They write into the protocol stream of the check settings (prefix "  "); lengths in cm,
// stresses in MN/m².
//
// Except for the description, the protocols obtain the object to describe through the host's part
// lookup (Install_Check_Part_Lookup of the section engine): for a cross-section object the three
// references are its SectionCheckHead, SectionDimensionRecord and profile text; for a round part
// the first is a RoundPartRecord; for the
// elastic check line the first is an ElasticCheckWords record.  Without a lookup, or when it does
// not deliver the object, nothing is printed and the result is 0.
#pragma once

#include <cstdint>

#include "section_checks/check_settings.h"

struct RoundPartRecord {
    int grade_number;
    double d;  // diameter, cm
};

// The elastic checks of an object in check-word bit values: DIN 18800 first, the Eurocodes second.
struct ElasticCheckWords {
    uint16_t din;
    uint16_t eurocode;
};

// The section: "Allgemeiner Querschnitt" for given values, the imported section's name, the
// rolled profile's name and bending axis, or the parametric shape with its geometry; then the
// values of the generated model.  Returns the generator's error (> 0, nothing printed) or the
// result of the last write.
int Print_Section_Description(const SectionCheckOptions* options, const SectionCheckHead* head,
                              const SectionDimensionRecord* record, const char* text, int spatial);
// Material (with the fire case), the description, and the closed-form or TSV parameters.
int Print_Section_Check_Input(const SectionCheckOptions* options, int object_id, int spatial);
// The methods of the check that the verification data select: plastic or elastic, c/t, buckling.
int Print_Section_Check_Methods(int object_id, const VerificationData* data, int spatial);
// The material line of a round part of diameter d.
int Print_Round_Part_Material(const SectionCheckOptions* options, int object_id);
// The elastic checks of an object under the verification data.
int Print_Elastic_Check_Line(int object_id, const VerificationData* data);
