// Figures of a print list drawn on the software screen, for people to look at, and the reviewed
// expected files that figure tests compare byte for byte.
//
// The renderer reads the "#SHOWGRAFIC" blocks of a print-list text and draws their commands
// (docs/graphic-commands.md) in print units: the window's first corner lies at the lower left
// of the paper and its second at the upper right, whichever way the numbers run.  It is a plain
// test viewer: lines with their weight and line type, fills in a grey of the pattern's density
// (pattern 0 white, the solid pattern 64 until a figure chooses one), texts in the screen font at their anchor, symbols and pictures as marks.
#pragma once

#include <string>

// Draws the figure with the given index (0 for the first) of the print-list text on a cleared
// screen; false when the text holds no such figure.
bool Render_OLI_Figure(const std::string& text, int index = 0);
// Renders the figure and saves the screen as figures/<name>.png below the working folder of the
// tests (the build folder); the path, or "" when it could not be written.
std::string Save_OLI_Figure_Png(const std::string& text, const std::string& name, int index = 0);

// Compares the text with tests/printlist/expected/<name> byte for byte (a GoogleTest failure
// names the first differing line).  With STEGBLECH_UPDATE_EXPECTED set in the environment the
// file is written instead: review it against the figure before keeping it.
void Expect_Matches_Expected_File(const std::string& text, const std::string& name);

// The expected-file comparison of the text (tests/printlist/expected/<name>.oli) and a PNG of
// each of its figures (figures/<name>.png, then <name>_2.png ...).
void Expect_Figure(const std::string& text, const std::string& name, int figures = 1);
// The same with the expected files of another test folder: tests/<folder>/expected/<name>.
void Expect_Matches_Expected_File_In(const std::string& folder, const std::string& text, const std::string& name);
void Expect_Figure_In(const std::string& folder, const std::string& text, const std::string& name, int figures = 1);
