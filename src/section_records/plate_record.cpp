// Plate record: reset, check of the dimensions named by the mask, the text sub-record and the
// print-list line.  No state of its own.
#include "section_records/plate_record.h"

#include <cmath>
#include <cstring>

#include "platform/platform.h"
#include "base/base.h"
#include "printlist/printlist.h"

namespace {

const double kLowerLimit = 0.1;  // mm: the smallest thickness, width, length or diameter

void Report_Dimension(FILE* stream, int message_flag, const char* text, const char* line_format,
                      const char* box_format, double value) {
    if (stream != nullptr)
        Write_OLI_Line(stream, line_format, LinePrefixText, text, value, kLowerLimit, Get_Verdict_Not_Ok());
    if (message_flag) {
        char box[400];
        std::snprintf(box, sizeof box, box_format, text, value, kLowerLimit);
        PrintMessage(box);
    }
}

}  // namespace

int Reset_Plate_Record(PlateRecord* plate) {
    if (plate == nullptr) return 0;
    Reset_Material_Record(&plate->material);
    plate->thickness = plate->width = plate->length = 0.0;
    return 0;
}

int Check_Plate_Record(PlateRecord* plate, FILE* stream, int message_flag, int flags, const char* text) {
    if (plate == nullptr) return 0;
    if (text == nullptr) text = "";
    int result = 0;
    if ((flags & PLATE_HAS_THICKNESS) && plate->thickness < kLowerLimit) {
        Report_Dimension(stream, message_flag, text, "%s%sBlechdicke t = %.2lf mm < %.1lf mm  %s\n"_cp,
                         "%sBlechdicke t = %.2lf mm < %.1lf mm"_cp, plate->thickness);
        result = 1;
    }
    if (flags & PLATE_ROUND) {
        if (flags & (PLATE_HAS_LENGTH | PLATE_HAS_WIDTH)) {
            plate->length = plate->width;
            if (plate->width < kLowerLimit) {
                Report_Dimension(stream, message_flag, text, "%s%sBlechdurchmesser î = %.2lf mm < %.1lf mm  %s\n"_cp,
                                 "%sBlechdurchmesser î = %.2lf mm < %.1lf mm"_cp, plate->width);
                result = 1;
            }
        }
    } else {
        if ((flags & PLATE_HAS_LENGTH) && plate->length < kLowerLimit) {
            Report_Dimension(stream, message_flag, text, "%s%sBlechlänge l = %.2lf mm < %.1lf mm  %s\n"_cp,
                             "%sBlechlänge l = %.2lf mm < %.1lf mm"_cp, plate->length);
            result = 1;
        }
        if ((flags & PLATE_HAS_WIDTH) && plate->width < kLowerLimit) {
            Report_Dimension(stream, message_flag, text, "%s%sBlechbreite b = %.2lf mm < %.1lf mm  %s\n"_cp,
                             "%sBlechbreite b = %.2lf mm < %.1lf mm"_cp, plate->width);
            result = 1;
        }
    }
    if (flags & PLATE_MATERIAL) {
        if (Check_Material_for_Thickness(&plate->material, plate->thickness, stream, message_flag, text)) result = 1;
    } else {
        // Only the design strengths for this thickness are wanted; but a material without
        // strengths at this thickness must not reach a check with f_y = 0.
        Check_Material_for_Thickness(&plate->material, plate->thickness, nullptr, 0, "");
        if (plate->material.f_y < 1.0) {
            Check_Material_for_Thickness(&plate->material, plate->thickness, stream, message_flag, text);
            result = 1;
        }
    }
    return result;
}

void Copy_Plate_Record(const PlateRecord* source, PlateRecord* destination) {
    if (destination == nullptr) return;
    Reset_Plate_Record(destination);
    if (source == nullptr) return;
    Copy_Material_Record(&source->material, &destination->material);
    destination->thickness = source->thickness;
    destination->width = source->width;
    destination->length = source->length;
}

int Compare_Plate_Records(const PlateRecord* a, const PlateRecord* b) {
    if (a == nullptr || b == nullptr) return 0;
    if (std::fabs(a->width - b->width) > 0.01 || std::fabs(a->thickness - b->thickness) > 0.01 ||
        std::fabs(a->length - b->length) > 0.01)
        return 0;
    return Compare_Material_Records(&a->material, &b->material);
}

int Check_Plate_Thickness_Limit(PlateRecord* plate, const char* text, int message_flag) {
    if (plate == nullptr || plate->material.user_values) return 0;
    if (plate->thickness > 80.1) {
        plate->material.user_values = 1;
        if (message_flag) {
            char box[400];
            std::snprintf(box, sizeof box, "%sBlechdicke t = %.1lf mm > 80 mm -> Vorgabe der Stahlparameter notwendig",
                          text == nullptr ? "" : text, plate->thickness);
            PrintMessage(box);
        }
        return 1;
    }
    if (plate->thickness > 80.0) plate->thickness = 80.0;
    return 0;
}

int Write_Plate_Record(FILE* file, const PlateRecord* plate) {
    if (file == nullptr || plate == nullptr) return 1;
    if (std::fprintf(file, " %d\n", PLATE_RECORD_VERSION) < 0) return 1;
    if (std::fprintf(file, " %lf %lf %lf\n", plate->thickness, plate->width, plate->length) < 0) return 1;
    return Write_Material_Record(file, &plate->material);
}

int Read_Plate_Record(FILE* file, PlateRecord* plate) {
    if (file == nullptr || plate == nullptr) return 1;
    int version = 0;
    if (std::fscanf(file, "%d", &version) != 1) return 1;
    if (!Check_File_Version(version, PLATE_RECORD_VERSION, 0)) return 1;
    if (std::fscanf(file, "%lf%lf%lf", &plate->thickness, &plate->width, &plate->length) != 3) return 1;
    if (!All_Finite({plate->thickness, plate->width, plate->length})) return 1;
    return Read_Material_Record(file, &plate->material);
}

void Print_Concrete_Record(const MaterialRecord* material, FILE* stream, int with_parameters) {
    if (material == nullptr || stream == nullptr) return;
    char name[MATERIAL_NAME_SIZE];
    std::memcpy(name, material->name, MATERIAL_NAME_SIZE);
    name[MATERIAL_NAME_SIZE - 1] = '\0';
    Trim_Blanks(name);
    bool named = std::strlen(name) > 1;
    Write_OLI_Line(stream, "%s", "Betongüte "_cp);
    if (named) Write_OLI_Line(stream, "%s", name);
    if (material->user_values) {
        if (named) Write_OLI_Line(stream, ", ");
        Write_OLI_Line(stream, "Betonparameter:");
    } else if (with_parameters) {
        Write_OLI_Line(stream, ", Rechenparameter:");
    } else {
        Write_OLI_Line(stream, "\n");
        return;
    }
    Write_OLI_Line(stream, " char. Druckfestigkeit f╬\\ck╬r = %.1lf N/mm²"_cp, material->f_y);
    Write_OLI_Line(stream, "\n");
}

void Print_Plate_Record(const PlateRecord* plate, FILE* stream, int flags, int with_parameters, const char* index_text) {
    if (plate == nullptr || stream == nullptr || flags == 0) return;
    if (index_text == nullptr) index_text = "";
    const char* separator = "";
    Write_OLI_Line(stream, "%s", LinePrefixText);
    if (flags & PLATE_HAS_THICKNESS) {
        Write_OLI_Line(stream, "%sDicke t╬\\%s╬r = %.1lf mm"_cp, separator, index_text, plate->thickness);
        separator = ",  ";
    }
    if ((flags & PLATE_ROUND) && (flags & (PLATE_HAS_LENGTH | PLATE_HAS_WIDTH))) {
        Write_OLI_Line(stream, "%sDurchmesser î╬\\%s╬r = %.1lf mm"_cp, separator, index_text, plate->width);
        separator = ",  ";
    } else if (!(flags & PLATE_ROUND)) {
        if (flags & PLATE_HAS_WIDTH) {
            Write_OLI_Line(stream, "%sBreite b╬\\%s╬r = %.1lf mm"_cp, separator, index_text, plate->width);
            separator = ",  ";
        }
        if (flags & PLATE_HAS_LENGTH) {
            Write_OLI_Line(stream, "%sLänge l╬\\%s╬r = %.1lf mm"_cp, separator, index_text, plate->length);
            separator = ",  ";
        }
    }
    bool own_line = with_parameters || plate->material.user_values;
    if (flags & PLATE_MATERIAL) {
        if (own_line) Write_OLI_Line(stream, "\n");
        else Write_OLI_Line(stream, "%s", separator);
        Print_Material_Record(&plate->material, stream, flags & (PLATE_PRINT_BETA_W | PLATE_PRINT_E), with_parameters,
                              index_text, (flags & PLATE_PRINT_RANGE) ? plate->thickness : 0.0);
    } else if (flags & PLATE_CONCRETE) {
        if (own_line) Write_OLI_Line(stream, "\n%s", LinePrefixText);
        else Write_OLI_Line(stream, "%s", separator);
        Print_Concrete_Record(&plate->material, stream, with_parameters);
    } else {
        Write_OLI_Line(stream, "\n");
    }
}
