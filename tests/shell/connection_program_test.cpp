// The connection module's batch program, run as a child process on a copy of an example job:
// the print list and its PDF beside the job and exit code 1; a job file that is missing, damaged
// (cut off) or newer than the program is named on standard error, leaves no print list and
// ends with 0, as the position program's batch run does.  It needs no display and loads no
// window or PDF library.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/wait.h>

#include "platform/platform.h"
#include "test_support.h"

namespace {

struct ConnectionRun {
    int code;
    std::string err;
};

ConnectionRun Run_Connection(const TempFolder& folder, const std::string& arguments, const std::string& data = "") {
    const std::string err_file = folder.file("stderr.txt");
    const std::string command = "cd '" + folder.path() + "' && env -u DISPLAY -u WAYLAND_DISPLAY DATA='" +
                                (data.empty() ? std::string(STEGBLECH_SOURCE_DIR) + "/data" : data) + "' " +
                                STEGBLECH_CONNECTION_PROGRAM + " " + arguments + " >/dev/null 2>'" + err_file + "'";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Read_File(err_file)};
}

// The end-plate example with its bolts (line 12: kind, class, slip, hole, t_ks, HV, fitted, ...)
// changed to fitted bolts in long slotted holes across the force.
std::string Fitted_Bolt_In_A_Slot() {
    std::string job = Read_File(std::string(STEGBLECH_SOURCE_DIR) + "/examples/connection/end_plate.job");
    std::size_t at = 0;
    for (int line = 1; line < 12; ++line) at = job.find('\n', at) + 1;
    const std::string bolt = " 0 6 0 0 0.000000 0 0 6 ";
    EXPECT_EQ(job.compare(at, bolt.size(), bolt), 0);
    job.replace(at, bolt.size(), " 0 6 0 4 0.000000 0 1 6 ");
    return job;
}

}  // namespace

TEST(ConnectionProgram, WritesThePrintListAndItsPdfBesideTheJob) {
    TempFolder folder;
    const std::string example = Read_File(std::string(STEGBLECH_SOURCE_DIR) + "/examples/connection/end_plate.job");
    ASSERT_FALSE(example.empty());
    Write_File(folder.file("end_plate.job"), example);
    const ConnectionRun run = Run_Connection(folder, "end_plate.job -refresh");
    EXPECT_EQ(run.code, 1) << run.err;
    EXPECT_EQ(run.err, "");  // the renderer read every line
    const std::string list = Read_File(folder.file("end_plate.OLI"));
    EXPECT_NE(list.find("T-Stummel mit Zugbeanspruchung"), std::string::npos);
    EXPECT_NE(list.find("#CONTENTS\n Anschluss end_plate"), std::string::npos);
    EXPECT_GT(std::filesystem::file_size(folder.file("end_plate.pdf")), 1000u);
    EXPECT_EQ(Read_File(folder.file("end_plate.job")), example);  // the job is only read
}

TEST(ConnectionProgram, LinksNoWindowOrPdfLibrary) {
    // runs without a display (above) and leaves the PDF and its fonts to stegblech-pdf
    const std::string command = std::string("ldd ") + STEGBLECH_CONNECTION_PROGRAM +
                                " | grep -Eiq 'sdl|libx11|libxcb|wayland|cairo|freetype|fontconfig'";
    EXPECT_NE(std::system(command.c_str()), 0);
}

TEST(ConnectionProgram, RefusesUnreadableJobsWithoutPrintList) {
    const std::string example = Read_File(std::string(STEGBLECH_SOURCE_DIR) + "/examples/connection/base_plate.job");
    const std::size_t first_line = example.find('\n');
    const struct {
        const char* label;
        std::string content;  // empty: no file
        std::string reason;   // as standard error shows it: UTF-8
    } cases[] = {
        {"missing", "", "fehlt"},
        {"cut off", example.substr(0, example.size() - 1), "ist besch"},
        {"cut in half", example.substr(0, example.size() / 2) + "\n", "ist besch"},
        {"newer", " 2" + example.substr(first_line), "von einer neueren Programmversion geschrieben"},
        // the bolt of the end plate as a fitted bolt in a long slotted hole (line 12)
        {"no single reading", Fitted_Bolt_In_A_Slot(),
         Text_For_Terminal("ist nicht berechenbar (Schraubenverbindung: Passschraube im großen Langloch quer zur "_cp
                           "Kraftrichtung ist nicht möglich)"_cp)},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        if (!c.content.empty()) Write_File(folder.file("job.job"), c.content);
        const ConnectionRun run = Run_Connection(folder, "job.job");
        EXPECT_EQ(run.code, 0) << c.label;
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << c.label << ": " << run.err;
        EXPECT_NE(run.err.find("keine Druckliste geschrieben"), std::string::npos) << c.label;
        EXPECT_FALSE(std::filesystem::exists(folder.file("job.OLI"))) << c.label;
    }
    TempFolder folder;
    EXPECT_EQ(Run_Connection(folder, "").code, 0);  // the usage
}

// The joints take their partial factors from the national annex "Deutschland" (gamma_M2 = 1.25,
// gamma_M3 of NA to EN 1993-1-8 2.2): a data folder whose set cannot be read would let the
// standard values stand in, so the job is refused before any print list or window, naming the
// file, and an earlier print list stays.
TEST(ConnectionProgram, RefusesAJobWhoseNationalAnnexCannotBeRead) {
    for (const char* arguments : {"end_plate.job -refresh", "end_plate.job"}) {
        TempFolder folder;
        Write_File(folder.file("end_plate.job"), Read_File(std::string(STEGBLECH_SOURCE_DIR) + "/examples/connection/end_plate.job"));
        Write_File(folder.file("end_plate.OLI"), "#CONTENTS\nfrueher\n");
        const std::string data = folder.file("data");
        std::filesystem::create_directories(data + "/NAD");
        std::filesystem::copy(std::string(STEGBLECH_SOURCE_DIR) + "/data/NAD", data + "/NAD");
        std::filesystem::remove(data + "/NAD/Deutschland.NAD");
        const ConnectionRun run = Run_Connection(folder, arguments, data);
        EXPECT_EQ(run.code, 0) << arguments;
        EXPECT_NE(run.err.find("stegblech-connection: Datei des nationalen Anhangs \"Deutschland\" " + data +
                               "/NAD/Deutschland.NAD fehlt; keine Druckliste geschrieben"),
                  std::string::npos)
            << arguments << ": " << run.err;
        EXPECT_EQ(Read_File(folder.file("end_plate.OLI")), "#CONTENTS\nfrueher\n") << arguments;
        EXPECT_FALSE(std::filesystem::exists(folder.file("end_plate.pdf"))) << arguments;
    }
}

// Without -refresh the job is edited in the window: without a display the program says so, as
// the position program does, and ends with 2; the job file stays as it was, no print list.
TEST(ConnectionProgram, WindowWithoutDisplayIsRefused) {
    TempFolder folder;
    const std::string example = Read_File(std::string(STEGBLECH_SOURCE_DIR) + "/examples/connection/base_plate.job");
    Write_File(folder.file("job.job"), example);
    const ConnectionRun run = Run_Connection(folder, "job.job");
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.err.find("stegblech-connection: kein Fenster: "), std::string::npos) << run.err;
    EXPECT_EQ(Read_File(folder.file("job.job")), example);
    EXPECT_FALSE(std::filesystem::exists(folder.file("job.OLI")));
}
