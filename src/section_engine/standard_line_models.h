// Line models of standard shapes and rolled profiles: every standard shape and every rolled
// profile idealised as a thin-walled node/line model (nodes on the plates' centre lines, one
// line per plate part with its thickness), with the export arrays of the model and, per line,
// the plate row that the c/t checks read (outstand or internal element and its c/t ratio).
//
// Lines run from the free edge or from the end named first; the shapes lie in the quadrant of
// negative z (the generator centres them).  Dimensions in cm.
#pragma once

// Shapes of Build_Shape_Line_Model (the profile type numbers of the catalogue, and the further
// shapes of the generator).
enum {
    LINE_MODEL_I = 1,
    LINE_MODEL_T = 2,
    LINE_MODEL_CHANNEL = 3,
    LINE_MODEL_RECTANGULAR_HOLLOW = 4,
    LINE_MODEL_ANGLE = 5,
    LINE_MODEL_Z = 6,
    LINE_MODEL_ROUND_TUBE = 7,
    LINE_MODEL_BOX_OVERHANGING = 8,    // equal top and bottom plates overhanging two webs
    LINE_MODEL_TOP_PLATE_ON_WEBS = 9,  // top plate over two webs on separate bottom flanges
    LINE_MODEL_BOX_INNER_PLATE = 10,   // top plate over two webs, a plate between them
    LINE_MODEL_I_UNEQUAL = 13,         // I with unequal flanges
};

constexpr int LINE_MODEL_VALUES = 8;       // p0 .. p7
constexpr int LINE_MODEL_NAME_SIZE = 16;   // generic names of 15 characters and a terminator
constexpr int LINE_MODEL_TUBE_NODES = 16;  // a round tube as a polygon of 16 lines

// The input values (p0 .. p7) and a generic name of a parametric shape from its type code and
// dimension block: codes 8, 9, 10 copy eight dimensions and are named "Q31", "Q23", "Q24";
// 13 copies six and is named "Q22"; 6 (Z) gives p1 = 2 d1 - d2 (the width over both flanges);
// 1 and 14, 2, 3, 4, 5, 7 copy four and are named "I-Querschnitt  ", "T-Querschnitt  ",
// "U-Querschnitt  ", "M-Querschnitt  ", "L-Querschnitt  ", "R-Querschnitt  " (6:
// "Z-Querschnitt  "); other codes copy four and leave the name.  values holds 8 floats, name
// LINE_MODEL_NAME_SIZE characters.  Returns the number of values (8, 6 or 4).
int Make_Shape_Line_Model_Input(int type_code, float values[LINE_MODEL_VALUES], const float* dims, char* name);

// Adds the line model of the shape to the model (nodes and lines numbered from 1), fills the
// export arrays (ids, coordinates, node positions, thicknesses) and the plate rows of the
// generator tables (kind, c/t, stress points 33 (i - 1) to 33 (i - 1) + 30 of line i).  With a
// catalogue number above 0 the shape follows Get_Profile_Type of the name when that is not 0
// (types 1 to 7; a flat or round bar gets no model) and values are the 35 catalogue values (the
// root radius r = value 25 enters the c/t of an I); otherwise the shape follows the name:
// 'H', 'I', 'S', 'W', "DIL" an I; 'C', 'U' a channel; 'L' an angle; 'Z' a Z; "1/2I", 'T', '½'
// a T; 'M', "QR", "RR" a rectangular hollow section; "Q31", "Q23", "Q24", "Q22" the shapes 8,
// 9, 10, 13; another name beginning with 'R' a round tube; any other name no model.  values
// are then p0 .. p7 and r = 0.  The caller resets the model and clears the tables first.
// *recognised is set to 1 in every case.  Returns 0.
int Build_Shape_Line_Model(int catalogue_number, const char* name, const float* values, int* recognised);
