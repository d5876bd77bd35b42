// Verdict words and standard result lines of the print list: the coloured "ok" / "nicht ok !!"
// words that end every check line, coloured texts, relation signs with a tolerance and the
// one-line writers built from them.
//
// Every text function returns its own static buffer (one per colour for the colour codes),
// overwritten by the next call of the same function; copy before calling again.
#pragma once

#include <cstdio>
#include <limits>

// The text every protocol line writes first through its leading "%s": empty, never changed.
extern const char* const LinePrefixText;
// The raised multiplication dot of formulas: 0xCE "/." 0xCE "r".
extern const char* const MultiplyDotText;
// The root sign √ before a radicand ("√3", "√(235/f_y)") and the minus sign − of a formula
// ("σ_x,max − σ_x,min", "−σ_oz"): one byte each (0x12, 0x13), drawn as those characters.
// Printed numbers keep the hyphen-minus, so that a copied "-12.5" stays a number.
extern const char* const RootText;
extern const char* const MinusSignText;
// Non-zero: the verdict words are empty texts (nothing in this program sets it).
extern int VerdictWordsOffSwitch;
// Set by the fastener and joint checks when a condition of EN 1993-1-8 should be kept; cleared
// by the calculation driver and by Write_EC3_1_8_Condition_Note.
extern int EC3_1_8_ConditionFlag;

// Colour codes: 0xCE "{C 1 r g b}"; the off code 0xCE "{C 768}".
const char* Get_Grey_Colour_Code(void);    // 110 110 110
const char* Get_Purple_Colour_Code(void);  // 165 75 165
const char* Get_Blue_Colour_Code(void);    // 40 140 255
const char* Get_Red_Colour_Code(void);     // 230 0 0
const char* Get_Colour_Off_Code(void);

// Verdict words: colour code, word, colour-off code ("" while VerdictWordsOffSwitch is set).
const char* Get_Verdict_Ok(void);               // blue, heading style, "ok"
const char* Get_Verdict_Not_Ok(void);           // red, heading style, "nicht ok !!"
const char* Get_Verdict_EC3_Condition(void);    // purple "EC 3-Bedingung !!"
const char* Get_Verdict_Failed_Marks(void);     // red, heading style, "!!"
const char* Get_Verdict_Warning_Marks(void);    // purple, heading style, "!!"
const char* Get_Verdict_Ok_Purple(void);        // purple "ok"

// The text framed by a colour code and the off code (red: heading style and " !!" added).
// A null text counts as empty.  A text longer than 200 characters is cut to 200 (never inside
// a mark-up escape); the colour stays the one the caller chose.
const char* Make_Red_Alert_Text(const char* text);
const char* Make_Purple_Text(const char* text);
const char* Make_Grey_Text(const char* text);

// Fixed result texts.
const char* Get_Text_Check_Fulfilled(void);            // blue "Nachweis erbracht"
const char* Get_Text_Capacity_Not_Ensured(void);       // red "Tragfähigkeit nicht gewährleistet !!"
const char* Get_Text_Capacity_Not_Determinable(void);  // red "Tragfähigkeit nicht ermittelbar !!"

// The end result of a largest utilisation U under the tolerance t (per cent, from the print
// settings), one rule for every variant and the connection program: U ≤ 1 is fulfilled,
// 1 < U ≤ 1 + t/100 is fulfilled within the tolerance, U > 1 + t/100 fails.
// The utilisation of a check whose resistance is 0 under a load (a flange used up by the global
// stress): it fails under any tolerance, and no finite value says by how much; a line that would
// print it names the resistance instead.
inline constexpr double kUnboundedUtilisation = std::numeric_limits<double>::infinity();
inline bool Is_Unbounded_Utilisation(double U) { return U > 1e300; }
// The one wording of such a utilisation, for every program: "<symbol> > 1 (Widerstand 0)" (symbol
// "U", "max U", "U╬\\max╬r", ...; null counts as "U"), without a verdict word.
const char* Get_Unbounded_Utilisation_Text(const char* symbol);
enum UtilisationVerdict { UTILISATION_OK = 0, UTILISATION_WITHIN_TOLERANCE = 1, UTILISATION_EXCEEDED = 2 };
UtilisationVerdict Get_Utilisation_Verdict(double U, double tolerance_percent);
// The tolerance as entered, German notation with up to two decimals: 1.5 -> "1,5 %", 2 -> "2 %".
const char* Get_Tolerance_Text(double tolerance_percent);
// The bound and verdict behind "max U = 1.009": "  <  1  ok", "  ≤  1 + 1,5 % Toleranz  ok",
// "  >  1 + 1,5 % Toleranz  nicht ok !!" (without a tolerance "  >  1  nicht ok !!").
const char* Get_Utilisation_Bound_Text(double U, double tolerance_percent);
// The same bound in two pieces for a check line that writes "U = %.3lf  %s  1" itself: the sign
// ("<", "≤" or ">") and what follows the 1 ("  ok", "  nicht ok !!", " + 1,5 % Toleranz  ok",
// " + 1,5 % Toleranz  nicht ok !!"); "  " sign "  1" tail is the bound text above.
const char* Get_Utilisation_Sign(double U, double tolerance_percent);
const char* Get_Utilisation_Tail(double U, double tolerance_percent);
// The closing line of the end result that agrees with the bound: "Nachweis erbracht",
// "Nachweis erbracht (1,5 % Toleranz)" or "Tragfähigkeit nicht gewährleistet !!", each through
// Write_OLI_Line with the mark-up of the fixed result texts; returns the write's result.
int Write_Utilisation_Closing_Line(FILE* stream, double U, double tolerance_percent);

// The tolerance (per cent) that the check lines of the running calculation judge a utilisation
// by, so that every line agrees with the end result: set by the calculation driver from the
// position's print settings for the length of one run; 0 outside a run.
void Set_Check_Line_Tolerance(double tolerance_percent);
double Get_Check_Line_Tolerance(void);
// Get_Utilisation_Sign and Get_Utilisation_Tail under that tolerance, for a check line that
// writes "U = %.3lf  %s  1%s": "1.030  ≤  1 + 5 % Toleranz  ok", "1.060  >  1 + 5 % Toleranz
// nicht ok !!", without a tolerance "1.010  >  1  nicht ok !!".
const char* Get_Check_Line_Sign(double U);
const char* Get_Check_Line_Tail(double U);
// The verdict alone for a line that gives U without "≤ 1" before it ("U = 1.030  %s"): "ok" up
// to 1; beyond 1 "nicht ok !!" without a tolerance, else the bound with it: "≤  1 + 5 % Toleranz
// ok" or ">  1 + 5 % Toleranz  nicht ok !!".
const char* Get_Check_Line_Verdict(double U);

// Relation signs with the tolerance 0.001 (strict bounds): "<", "=" or ">", the violating
// sign in red heading style (a must not exceed b / a must not fall below b).
const char* Get_Max_Check_Sign(double a, double b);
const char* Get_Min_Check_Sign(double a, double b);

// One complete print-list line each, through Write_OLI_Line; the texts are written as they
// are ("%s").  A null stream writes nothing and returns 0; otherwise the result of the write.
int Write_Check_Not_Possible(FILE* stream, const char* reference);
int Write_Calculation_Error(FILE* stream, const char* text);
int Write_Data_Check_Error(FILE* stream, const char* text);
int Write_Red_Message(FILE* stream, const char* message);
int Write_Ok_Line(FILE* stream, const char* text);
int Write_Calculation_Skipped(FILE* stream, const char* label);
int Write_Purple_Warning(FILE* stream, const char* message);
// The purple note on EN 1993-1-8 when the flag is set and the stream is given; clears the flag.
int Write_EC3_1_8_Condition_Note(FILE* stream);

// Stores the value in VerdictWordsOffSwitch and returns it.
int Set_Verdict_Words_Off(int value);
// Stores 18.0 and 24.0.
void Get_Value_Pair_18_24(double* first, double* second);

// Both switches and the check-line tolerance back to 0 (tests).
void Reset_Verdict_Words(void);
