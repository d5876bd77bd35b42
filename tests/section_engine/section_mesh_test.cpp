// Section extrusion mesh: the side faces and caps of directly built polygons, worked out by hand
// for a square, the cap of a contour with a hole, and the meshes of imported sections.
#include "section_engine/section_mesh.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "section_engine/dwqb_model.h"
#include "section_engine/imported_section_fixtures.h"

namespace {

// A member of 2 m along the global x axis, section axes y and z along the global ones.
const MemberAxes kAxes = {{0, 0, 0}, {2, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
constexpr int kColour = 3;

std::vector<std::string> Lines_Of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The mesh text that write puts out.
template <typename F>
std::string Mesh_Text(F write) {
    char* buffer = nullptr;
    std::size_t size = 0;
    FILE* stream = open_memstream(&buffer, &size);
    write(stream);
    std::fclose(stream);
    std::string text(buffer, size);
    std::free(buffer);
    return text;
}

// Cap headers ("<vertices> <colour> 0") and side faces ("4 <colour> 1") of a mesh.
struct MeshCounts {
    int faces = 0;
    std::vector<int> caps;
};
MeshCounts Count(const std::vector<std::string>& lines) {
    MeshCounts counts;
    for (const std::string& line : lines) {
        int a = 0, b = 0, c = 0;
        char rest = 0;
        if (line.empty() || line[0] == ' ' || std::sscanf(line.c_str(), "%d %d %d%c", &a, &b, &c, &rest) != 3) continue;
        if (c == 1) ++counts.faces;
        else counts.caps.push_back(a);
    }
    return counts;
}

void Square(double y0, double z0, double size, int orientation) {
    Next_Profile_Outline_Polygon();
    Add_Profile_Outline_Point(y0, z0, 0);
    Add_Profile_Outline_Point(y0 + size, z0, 0);
    Add_Profile_Outline_Point(y0 + size, z0 + size, 0);
    Add_Profile_Outline_Point(y0, z0 + size, 0);
    Close_Profile_Outline_Polygon(orientation);
}

class SectionMesh : public ::testing::Test {
protected:
    void SetUp() override { Reset_Imported_Sections(); }
    void TearDown() override {
        Free_Profile_Outline_Polygons();
        Reset_Imported_Sections();
    }
};

TEST_F(SectionMesh, SquareGivesFourSideFacesAndTwoCapsWorkedOutByHand) {
    ASSERT_EQ(Begin_Profile_Outline_Polygons(1, 0), 1);
    Square(0, 0, 10, 1);
    ASSERT_EQ(End_Profile_Outline_Polygons(), 1);
    const std::vector<std::string> lines =
        Lines_Of(Mesh_Text([](FILE* f) { Write_Section_Extrusion_Mesh(nullptr, f, kColour, 0, &kAxes); }));
    ASSERT_EQ(lines.size(), 4u * 6 + 2 * 6);
    // The first edge (0,0) -> (10,0) cm: outward normal -z, 0.01 per cm; its corners at the start
    // (x = 0) and the end (x = 2 m), y 0 and 0.1 m.
    const std::vector<std::string> face = {
        "4 3 1",
        "0.00000 0.00000 -0.01000",
        " 0 0.00000 0.00000 0.00000 0.00000 0.00000 0.00000",
        " 0 0.00000 0.10000 0.00000 0.00000 0.00000 0.00000",
        " 0 2.00000 0.10000 0.00000 0.00000 0.00000 0.00000",
        " 0 2.00000 0.00000 0.00000 0.00000 0.00000 0.00000",
    };
    for (std::size_t k = 0; k < face.size(); ++k) EXPECT_EQ(lines[k], face[k]) << k;
    // The start cap: four vertices, the cap normal -x; the vertex normal at (0,0) halfway between
    // the edge's normal -z and -x: (-1, 0, -1) 0.01 / sqrt 2.
    EXPECT_EQ(lines[24], "4 3 0");
    EXPECT_EQ(lines[26], " 1 0.00000 0.00000 0.00000 -0.00707 0.00000 -0.00707");
    // The end cap at x = 2 m with the normal +x.
    EXPECT_EQ(lines[30], "4 3 0");
    EXPECT_EQ(lines[31], "0.01000 0.00000 0.00000");
    EXPECT_EQ(lines[32], " 1 2.00000 0.00000 0.00000 0.00707 0.00000 -0.00707");
    EXPECT_EQ(Get_Profile_Outline_Contour_Count(), 0);  // the writer frees the set
}

TEST_F(SectionMesh, CapOfAContourWithAHoleJoinsTheLoopsThroughTheirFirstPoints) {
    ASSERT_EQ(Begin_Profile_Outline_Polygons(2, 0), 1);
    Square(0, 0, 10, 1);
    Square(2, 2, 6, -1);
    ASSERT_EQ(End_Profile_Outline_Polygons(), 1);
    const std::vector<std::string> lines =
        Lines_Of(Mesh_Text([](FILE* f) { Write_Section_Extrusion_Mesh(nullptr, f, kColour, 0, &kAxes); }));
    const MeshCounts counts = Count(lines);
    EXPECT_EQ(counts.faces, 8);
    ASSERT_EQ(counts.caps.size(), 2u);
    EXPECT_EQ(counts.caps[0], 4 + 4 + 3);  // the edges, the contour's first point again, and per
                                           // hole its first point again and the contour's
    // The start cap: 4 contour points, (0,0) again (flag 0), the hole's points with 999 at its
    // first, the hole's first point again (0) and the contour's first point (999).
    const std::size_t cap = 8 * 6;
    ASSERT_EQ(lines.size(), cap + 2 * 13);
    std::vector<int> flags;
    for (std::size_t k = cap + 2; k < cap + 13; ++k) flags.push_back(std::atoi(lines[k].c_str()));
    EXPECT_EQ(flags, (std::vector<int>{1, 1, 1, 1, 0, 999, 1, 1, 1, 0, 999}));
    EXPECT_EQ(lines[cap + 6], " 0 0.00000 0.00000 0.00000 0.00000 0.00000 0.00000");
    EXPECT_EQ(lines[cap + 12], " 999 0.00000 0.00000 0.00000 0.00000 0.00000 0.00000");
}

ImportedSection* Section(int type, const std::string& blocks) { return imported_test::New_Section(type, blocks); }

TEST_F(SectionMesh, ImportedSectionsOfBothKinds) {
    // A square hollow section 10 x 10 with a hole 6 x 6 as NEWPOLYS contours (flag 1 outer, 0
    // hole, the hole given counter-clockwise), and the same wall as a thin-walled box of centre
    // lines 8 x 8 and wall 2 (outer 10 x 10, inner 6 x 6).
    const std::string polys =
        "NEWPOLYS\n1 4\n1 0 0 0\n2 10 0 0\n3 10 10 0\n4 0 10 0\n0 4\n1 2 2 0\n2 8 2 0\n3 8 8 0\n4 2 8 0\n -1 0\n"
        "VALUES\n.EY_ 5\n.EZ_ 5\n";
    const std::string box =
        "NODES 4\n1 -4 -4\n2 4 -4\n3 4 4\n4 -4 4\nNEWLINES\n1 1 2 0 0 2 2 0 0 0 0 0 0 1 0 0 0\n"
        "2 2 3 0 0 2 2 0 0 0 0 0 0 1 0 0 0\n3 3 4 0 0 2 2 0 0 0 0 0 0 1 0 0 0\n4 4 1 0 0 2 2 0 0 0 0 0 0 1 0 0 0\n -1\n";
    const int saved_mode = Get_DWQB_Model()->DWQBOutlineMode;
    Get_DWQB_Model()->DWQBOutlineMode = 1;
    for (const auto& [type, blocks] : {std::pair{2, polys}, std::pair{1, box}}) {
        ImportedSection* s = Section(type, blocks);
        int result = 0;
        const std::vector<std::string> lines = Lines_Of(
            Mesh_Text([&](FILE* f) { result = Write_Imported_Section_Mesh(f, s, kColour, 0, &kAxes); }));
        EXPECT_EQ(result, 1) << type;
        const MeshCounts counts = Count(lines);
        EXPECT_EQ(counts.faces, 8) << type;
        EXPECT_EQ(counts.caps, (std::vector<int>{11, 11})) << type;
        // Relative to the centroid, the outer contour reaches 5 cm = 0.05 m out in y.
        int at_outer = 0;
        for (const std::string& line : lines) at_outer += line.find(" 0.05000 ") != std::string::npos;
        EXPECT_GT(at_outer, 0) << type;
    }
    Reset_DWQB_Model();
    Get_DWQB_Model()->DWQBOutlineMode = saved_mode;
}

TEST_F(SectionMesh, ImportedSectionsThatGiveNoMesh) {
    const struct {
        const char* what;
        int type;
        std::string blocks;
    } cases[] = {
        {"thin-walled without NEWLINES", 1, "NODES 2\n1 0 0\n2 1 0\n"},
        {"a NEWPOLYS point row cut short", 2, "NEWPOLYS\n1 3\n1 0 0 0\n2 10 0\n3 0 10 0\n -1 0\n"},
        {"a NEWPOLYS point count beyond its rows", 2, "NEWPOLYS\n1 30\n1 0 0 0\n -1 0\n"},
    };
    for (const auto& c : cases) {
        ImportedSection* s = Section(c.type, c.blocks);
        int result = 1;
        const std::string text = Mesh_Text([&](FILE* f) { result = Write_Imported_Section_Mesh(f, s, kColour, 0, &kAxes); });
        EXPECT_EQ(result, 0) << c.what;
        EXPECT_EQ(text, "") << c.what;
    }
    EXPECT_EQ(Write_Imported_Section_Mesh(stdout, nullptr, kColour, 0, &kAxes), 0);
}

}  // namespace
