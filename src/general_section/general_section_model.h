// General section model ("mask"): the elements of a cross-section for nonlinear analysis.
//
// A MaskSection owns four lists: nodes in the section plane, straight or arc edges between
// nodes, stress-strain lines (material laws) and groups that give material to geometry (point
// groups, areas bounded by edges, circles, line groups of edges with a thickness).  Elements
// hold each other by pointer; the held element counts the references in its header (the counts
// are informative: nothing frees an element when its count drops to zero).  List membership is
// not counted.  Every element is allocated zero-filled through the tagged memory functions.
// All operations return 0 or null for a null object argument.
#pragma once

struct PointerArray;
struct MaskHull;

// Kind of an element: a constant record {name, letter, kind number}; there are exactly five.
struct MaskElementDescriptor {
    const char* name;    // shown by the dumps
    const char* letter;  // used by the text form
    int kind;            // 0 line, 1 node, 2 edge, 3 group, 4 section
};

extern const MaskElementDescriptor MaskStressStrainLineDescriptor;  // 0 "M"
extern const MaskElementDescriptor MaskNodeDescriptor;              // 1 "N"
extern const MaskElementDescriptor MaskEdgeDescriptor;              // 2 "E"
extern const MaskElementDescriptor MaskGroupDescriptor;             // 3 "G"
extern const MaskElementDescriptor MaskSectionDescriptor;           // 4 "Q"

// Common head of every element.
struct MaskElementHeader {
    const MaskElementDescriptor* descriptor;
    int external_number;  // the creator's number; not unique
    int internal_number;  // given by the section; 0 = not yet numbered
    int reference_count;  // number of elements that hold this one
};

struct MaskNode {
    MaskElementHeader header;
    double y, z;    // input coordinates
    double yt, zt;  // coordinates in the section's current transformation (y', z')
};

struct MaskEdge {
    MaskElementHeader header;
    int type;  // 0 straight, 1 circular arc (exactly when the sagitta is not zero)
    MaskNode* start;
    MaskNode* end;
    double sagitta;  // rise of the arc over its chord
};

// Plane strain state in polar form: eps(y', z') = strain + curvature * (cos a * y' + sin a * z').
struct MaskStrainState {
    double angle;      // direction of the strain gradient in the transformed system, radians
    double strain;     // strain at the origin
    double curvature;  // gradient along the direction (>= 0 for the integration)
    double factor;     // own-strain factor chi
};

// One piece of a compiled law: sigma = stress_offset + stress_range * f_kind(x, shape),
// x = strain_scale * (eps - origin_strain), for strains above the previous end up to end_strain.
struct MaskLawSegment {
    double origin_strain;
    double end_strain;
    double stress_jump;   // stress after minus before at the end (diagnostic)
    double tangent_jump;  // tangent after minus before at the end (diagnostic)
    double stress_offset;
    double stress_range;
    double strain_scale;
    double shape_parameter;
    int shape_kind;  // -1 none (zero stress), 0 constant, 1 to 6 shape functions
};

enum { MaskMaxLawSegments = 10 };

// The compiled form of a stress-strain line.
struct MaskCompiledLaw {
    MaskStrainState state;      // current strain state, written by the integration
    MaskStrainState prestrain;  // the line's own strain state
    int segment_count;
    MaskLawSegment segments[MaskMaxLawSegments];
};

// Function word of a line: bits 0-13 material type, 0x8000 built-in law, bits 24-31 function.
enum {
    MaskLineTypeMask = 0x3FFF,
    MaskLineTypeConcrete = 1,
    MaskLineTypeSteel = 2,
    MaskLineBuiltIn = 0x8000,
};

struct MaskStressStrainLine {
    MaskElementHeader header;
    int function_word;
    char* name;  // owned, may be null
    double parameters[14];
    MaskStressStrainLine* reference;  // holds a reference when set
    double reference_value;           // factor of the referenced law, default -1.0
    int reference_number;             // internal number of the referenced line (reading)
    MaskCompiledLaw law;
};

// Calculation options of a section or group.  Flags: 0x1 add a stiffness term beyond the
// limit strains, 0x2 not for compression lines, 0x4 not for symmetric lines, 0x1000 ignore the
// lines' prestrains, 0x2000 (section) own strain states take part.
struct MaskCalcOptions {
    int flags;
    int reserved;
    double factor;
};

// Strain state in linear form eps = g[0] + g[1] * y' + g[2] * z'; flags bit 0x10000 = active.
struct MaskTriple {
    double g[3];
    int flags;
};

enum { MaskTripleActive = 0x10000 };

// Member of a point group (element: node, value: area) or line group (edge, thickness).
struct MaskGroupMember {
    MaskElementHeader* element;
    double value;
};

enum { MaskPointGroup = 0, MaskArea = 1, MaskCircle = 2, MaskLineGroup = 3 };

struct MaskGroup {
    MaskElementHeader header;
    int kind;                    // MaskPointGroup, MaskArea, MaskCircle, MaskLineGroup
    MaskStressStrainLine* line;  // never null; holds a reference
    PointerArray* members;       // kinds 0, 1, 3 (members, edges, members)
    MaskNode* centre;            // kind 2
    double radius;               // kind 2
    MaskCalcOptions options;     // defaults {0, 0, 1.0}
    MaskTriple own_strain;       // all zero at creation
};

struct MaskTransformation {
    double y0, z0, angle;
};

// Flag word of a section.
enum {
    MaskNodesTransformed = 0x1,
    MaskLimitsValid = 0x2,
    MaskLinesCompiled = 0x4,
    MaskHullValid = 0x800,
    MaskKeepSection = 0x1000,
    MaskLinePrestrainPresent = 0x2000,
    MaskHullWithPrestrain = 0x4000,
    MaskHullLimitPlanes = 0x8000,
    MaskPrestrainStatusValid = 0x10000,
    MaskGroupPrestrainPresent = 0x20000,
};

struct MaskSection {
    MaskElementHeader header;
    int largest_number;  // largest internal element number
    PointerArray* nodes;
    PointerArray* edges;
    PointerArray* lines;
    PointerArray* groups;
    MaskTransformation transformation;  // current
    MaskTransformation applied;         // last applied to the nodes
    // Strain limits: reserved, compression limit and strain at strength of the compression
    // lines, lower and upper limit of the symmetric lines; then four work values.
    double strain_limits[5];
    double work[4];
    MaskCalcOptions options;
    int flags;
    int user_data_size;
    MaskHull* hull;  // owned, null until built
};

// Header operations.
void Init_Mask_Element_Header(MaskElementHeader* header, const MaskElementDescriptor* descriptor,
                              int external_number, int reference_count);
void Set_Mask_Element_Number(MaskElementHeader* header, int number);
int Get_Mask_Element_Number(const MaskElementHeader* header);           // 0 for null
int Get_Mask_Element_External_Number(const MaskElementHeader* header);  // 0 for null
int Get_Mask_Element_Refs(const MaskElementHeader* header);
int Ref_Mask_Element(MaskElementHeader* header);    // count + 1; returns the new count
int Unref_Mask_Element(MaskElementHeader* header);  // count - 1; returns the new count
const MaskElementDescriptor* Get_Mask_Element_Descriptor(const MaskElementHeader* header);
// Copies descriptor, external and internal number of a header read from text; count 0.
void Set_Mask_Element_Header_Values(MaskElementHeader* header, const MaskElementHeader* read);

// Constructors: the new element or null when memory is short (or a required part is missing).
MaskNode* New_Mask_Node(int external_number, double y, double z);
// Fails without both nodes; references both.
MaskEdge* New_Mask_Edge(int external_number, MaskNode* start, MaskNode* end, double sagitta);
// Copies the name and the template's 14 parameters; no reference, reference value -1.0.
MaskStressStrainLine* New_Mask_Stress_Strain_Line(int external_number, int function_word,
                                                  const char* name,
                                                  const MaskStressStrainLine* template_line);
// Exact copy (header, compiled law included) with its own name; references the referenced line.
MaskStressStrainLine* Duplicate_Mask_Stress_Strain_Line(const MaskStressStrainLine* line);
// Groups of kinds 0, 1, 3 with an empty member list; fail without line; reference the line.
MaskGroup* New_Mask_Point_Group(int external_number, MaskStressStrainLine* line);
MaskGroup* New_Mask_Area(int external_number, MaskStressStrainLine* line);
MaskGroup* New_Mask_Line_Group(int external_number, MaskStressStrainLine* line);
// Kind 2; fails without line or node; references both.
MaskGroup* New_Mask_Circle(int external_number, MaskStressStrainLine* line, MaskNode* centre,
                           double radius);
// Four empty lists, zero transformation and options, no hull, a zeroed caller's data area.
MaskSection* New_Mask_Section(int external_number, int user_data_size);

// Element setters (1 on success, 0 for null arguments).
int Set_Mask_Node_Coordinates(MaskNode* node, double y, double z);  // input coordinates only
int Set_Mask_Edge_Sagitta(MaskEdge* edge, double sagitta);          // also sets the type
// Copies the block; with a section clears its bit 0x4 (lines to be compiled again).
int Set_Mask_Stress_Strain_Line_Parameters(MaskSection* section, MaskStressStrainLine* line,
                                           const double* parameters);
// Destination takes the source's word, a copy of its name, parameters and reference fields.
int Copy_Mask_Stress_Strain_Line(MaskStressStrainLine* destination,
                                 const MaskStressStrainLine* source);
// Releases the old reference, stores the new one (or none) and the value.
int Set_Mask_Stress_Strain_Line_Reference(MaskStressStrainLine* line,
                                          MaskStressStrainLine* referenced, double value);
// Replaces the group's line (references moved); 1.
int Set_Mask_Group_Line(MaskGroup* group, MaskStressStrainLine* line);

// Group members.  Add_Mask_Point / Add_Mask_Line_Member return the new member or null (group
// of another kind, failed append); Add_Edge_To_Mask_Area returns 1, 0 for another kind.
MaskGroupMember* Add_Mask_Point(MaskGroup* group, MaskNode* node, double area);
MaskGroupMember* Add_Mask_Line_Member(MaskGroup* group, MaskEdge* edge, double thickness);
int Add_Edge_To_Mask_Area(MaskGroup* group, MaskEdge* edge);
int Set_Mask_Member_Value(MaskGroupMember* member, double value);
int Set_Mask_Circle_Radius(MaskGroup* group, double radius);  // kind 2 only
int Get_Mask_Point_Count(const MaskGroup* group);             // 0 for another kind
MaskGroupMember* Get_Mask_Point(const MaskGroup* group, int index);
int Get_Mask_Area_Edge_Count(const MaskGroup* group);
MaskEdge* Get_Mask_Area_Edge(const MaskGroup* group, int index);
int Get_Mask_Line_Member_Count(const MaskGroup* group);
MaskGroupMember* Get_Mask_Line_Member(const MaskGroup* group, int index);

// Section lists.  Add_*: append with numbering (an element without a positive internal number
// gets largest + 1, else the largest number is raised to it); 1 when the element stands at
// the end of the list afterwards, 0 (not appended) when it needs a number and the largest
// number is already INT_MAX.  Remove_*: the removed element (not freed, others keep their
// numbers) or null.  Get_*_Index: -1 when absent.  Find_*: first with the external number;
// Find_*_By_Number: first with the internal number.
int Add_Mask_Node(MaskSection* section, MaskNode* node);
MaskNode* Remove_Mask_Node(MaskSection* section, int index);
int Get_Mask_Node_Count(const MaskSection* section);
int Get_Mask_Node_Index(const MaskSection* section, const MaskNode* node);
MaskNode* Get_Mask_Node(const MaskSection* section, int index);
MaskNode* Find_Mask_Node(const MaskSection* section, int external_number);
MaskNode* Find_Mask_Node_By_Number(const MaskSection* section, int number);

int Add_Mask_Edge(MaskSection* section, MaskEdge* edge);
MaskEdge* Remove_Mask_Edge(MaskSection* section, int index);
int Get_Mask_Edge_Count(const MaskSection* section);
int Get_Mask_Edge_Index(const MaskSection* section, const MaskEdge* edge);
MaskEdge* Get_Mask_Edge(const MaskSection* section, int index);
MaskEdge* Find_Mask_Edge(const MaskSection* section, int external_number);
MaskEdge* Find_Mask_Edge_By_Number(const MaskSection* section, int number);

int Add_Mask_Stress_Strain_Line(MaskSection* section, MaskStressStrainLine* line);
MaskStressStrainLine* Remove_Mask_Stress_Strain_Line(MaskSection* section, int index);
int Get_Mask_Stress_Strain_Line_Count(const MaskSection* section);
int Get_Mask_Stress_Strain_Line_Index(const MaskSection* section,
                                      const MaskStressStrainLine* line);
MaskStressStrainLine* Get_Mask_Stress_Strain_Line(const MaskSection* section, int index);
MaskStressStrainLine* Find_Mask_Stress_Strain_Line(const MaskSection* section,
                                                   int external_number);
MaskStressStrainLine* Find_Mask_Stress_Strain_Line_By_Number(const MaskSection* section,
                                                             int number);

int Add_Mask_Group(MaskSection* section, MaskGroup* group);
MaskGroup* Remove_Mask_Group(MaskSection* section, int index);
int Get_Mask_Group_Count(const MaskSection* section);
int Get_Mask_Group_Index(const MaskSection* section, const MaskGroup* group);
MaskGroup* Get_Mask_Group(const MaskSection* section, int index);
MaskGroup* Find_Mask_Group(const MaskSection* section, int external_number);
MaskGroup* Find_Mask_Group_By_Number(const MaskSection* section, int number);

// The caller's data area (null when its size is 0).
void* Get_Mask_Section_User_Data(MaskSection* section);
// Sets or clears bit 0x8000 (limit planes from the hull), clears the hull-valid bit 0x800;
// returns the previous state of bit 0x8000 (0 or 1).
int Set_Mask_Section_Mode(MaskSection* section, int on);
// Clears the bits mask & 0x10007 of the flag word; 1.
int Clear_Mask_Section_Status(MaskSection* section, int mask);

// Destruction.  Free_Mask_Section does nothing while the keep bit 0x1000 is set; otherwise it
// frees every element of the four lists, the lists, the hull and the section.  The other
// functions free single elements that are not in a section, releasing what they hold.
void Free_Mask_Section(MaskSection* section);
void Free_Mask_Node(MaskNode* node);
void Free_Mask_Edge(MaskEdge* edge);
void Free_Mask_Stress_Strain_Line(MaskStressStrainLine* line);
void Free_Mask_Group(MaskGroup* group);
