// stegblech_sweep: generated positions of 160, 162 and 163 and connection jobs checked against the
// sweep's relations.
//
//   stegblech_sweep [--seed S] [--count N | --minutes M | --case I] [--out DIR]
//                   [--render | --render-only] [--no-page-check] [--no-page-check-for V]
//                   [--only 160|162|163|job]
//                   [--coverage FILE] [--floors]
//   stegblech_sweep --replay DIR
//
// With --render each generated print list is also rendered to PDF and checked (sweep_render.cpp):
// the PDF written from the whole list, both layouts alike, the list's words in the PDF's text,
// and the page check of the print-list page tests, which --no-page-check leaves out, and
// --no-page-check-for 160 for that variant's lists alone (the test run's, until the label faults
// it finds in 160's effective-section figures are mended); --render-only renders each case's
// list and checks no relation.  --only runs the cases of one
// variant alone, --count N of them (their indexes those of the full run).  A run
// names its seed and the number of cases; every broken relation is reported with the
// case's index and what the generator chose.  With --out each failing case is written into DIR
// as <application>_<seed>_<index>.INP (a position file with its national-annex set) or
// job_<seed>_<index>.job, with the print lists of the position and of the changed one that broke a
// relation (.OLI) and a .txt naming the relations; such position and job files moved into
// tests/sweep/regressions/ are replayed by --replay, the first three characters of a position's
// name giving its application.  The exit
// code is 0 when no relation broke, 1 when one did, 2 on a usage error.  --case I runs case I of
// the seed alone and writes it into DIR whether it breaks a relation or not (to keep it).
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "sweep/sweep.h"
#include "sweep/sweep_render.h"

namespace {

int Report(const std::string& what, const std::vector<SweepViolation>& violations) {
    for (const auto& v : violations) std::printf("%s: %s: %s\n", what.c_str(), v.relation.c_str(), v.detail.c_str());
    return violations.empty() ? 0 : 1;
}

void Write_Text(const std::string& path, const std::string& text) {
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }
}

// A relation's name as a part of a file name: its letters and digits.
std::string Relation_File_Name(const std::string& relation) {
    std::string name;
    for (char ch : relation)
        if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
    return name;
}

// Findings that the sweep makes on a kept position and that stay open, each named with what it
// breaks, so that the test run stays green until it is settled; settled, its line goes.
const struct {
    const char* file;
    const char* relation;
} kExpectedFindings[] = {
    {"", ""},  // none open
};

bool Expected_Finding(const std::string& file, const SweepViolation& v) {
    for (const auto& e : kExpectedFindings)
        if (*e.file != 0 && file == e.file && v.relation == e.relation) return true;
    return false;
}

int Replay(const std::string& dir) {
    DIR* d = opendir(dir.c_str());
    if (d == nullptr) {
        std::fprintf(stderr, "stegblech_sweep: Ordner %s nicht lesbar\n", dir.c_str());
        return 2;
    }
    std::vector<std::string> names;
    while (const dirent* e = readdir(d)) {
        const std::string name = e->d_name;
        const bool position = name.size() > 4 && name.compare(name.size() - 4, 4, ".INP") == 0;
        const bool job = name.size() > 4 && name.compare(name.size() - 4, 4, ".job") == 0;
        if (position || job) names.push_back(name);
    }
    closedir(d);
    int broken = 0;
    for (const auto& name : names) {
        const std::string path = dir + "/" + name;
        if (name.compare(name.size() - 4, 4, ".job") == 0) {
            const SweepJobMaker make = [&](ConnectionJobRecord* job) {
                if (!Sweep_Read_Job(path, job)) return false;
                job->printSettings.detail_level = 1;
                return true;
            };
            auto violations = Sweep_Check_Job_Relations(make);
            if (name.find("continuity") != std::string::npos)
                for (auto& v : Sweep_Check_Job_Continuity(make)) violations.push_back(std::move(v));
            broken += Report(name, violations);
            continue;
        }
        const int application = std::atoi(name.substr(0, 3).c_str());
        const SweepMaker make = [&](PositionRecord* r) {
            if (!Sweep_Read_Record(application, path, r)) return false;
            r->print_settings.detail_level = 1;
            return true;
        };
        auto violations = Sweep_Check_Relations(application, make);
        // A position kept for a jump (its name says "continuity") sweeps its inputs again.
        if (name.find("continuity") != std::string::npos)
            for (auto& v : Sweep_Check_Continuity(make)) violations.push_back(std::move(v));
        for (auto it = violations.begin(); it != violations.end();) {
            if (!Expected_Finding(name, *it)) {
                ++it;
                continue;
            }
            std::printf("%s: expected finding (open): %s: %s\n", name.c_str(), it->relation.c_str(), it->detail.c_str());
            it = violations.erase(it);
        }
        broken += Report(name, violations);
    }
    std::printf("replayed %zu kept positions, %d broke a relation\n", names.size(), broken);
    return broken == 0 ? 0 : 1;
}

// The floors of the fixed-seed run: each variant computes at least 60 % of its cases (the
// others refused as input errors tell of a generator that misses what the engineer enters);
// every crane class computes in 162 and 163, every weld kind, hole kind and T-stub kind in the
// jobs.  A run of one variant (--only) holds that variant's floors; a run of 160 alone (the
// rendered run of the test suite) also computes at least 100 webs with longitudinal stiffeners
// and each stiffener shape under both methods.
std::vector<SweepFloor> Fixed_Seed_Floors(const std::string& variant_only) {
    std::vector<SweepFloor> floors;
    for (const char* variant : {"160", "162", "163", "job"}) floors.push_back({variant, "all", 1, 0.6});
    for (const char* variant : {"162", "163"})
        for (int k = 0; k <= 9; ++k) floors.push_back({variant, "class S" + std::to_string(k), 1, 0.0});
    for (const char* group : {"weld fillet", "weld slot", "weld butt partial penetration", "weld butt full penetration",
                              "weld plug", "hole normal", "hole oversized", "hole short slot across",
                              "hole short slot along", "hole long slot across", "hole long slot along",
                              "T-stub column flange", "T-stub end plate", "T-stub extended end plate"})
        floors.push_back({"job", group, 1, 0.0});
    if (variant_only.empty()) return floors;
    std::vector<SweepFloor> own;
    for (const SweepFloor& f : floors)
        if (f.variant == variant_only) own.push_back(f);
    if (variant_only == "160") {
        own.push_back({"160", "longitudinal stiffeners", 100, 0.0});
        for (const char* shape : {"flat", "angle", "T", "half I", "U", "C", "trapezoid"})
            for (const char* method : {"effective area", "reduced stress"})
                own.push_back({"160", std::string("stiffener ") + shape + ", " + method, 1, 0.0});
    }
    return own;
}

}  // namespace

int main(int argc, char** argv) {
    std::uint64_t seed = 1;
    long count = 60;
    double minutes = 0.0;
    std::string out, replay;
    long only = -1;
    std::string variant_only;  // --only: the cases of this variant alone ("160", "162", "163", "job")
    bool render = false;  // every generated print list rendered and checked (sweep_render.cpp)
    bool page_check = true;  // ... with the page check of the print-list page tests
    std::string page_check_not_for;  // --no-page-check-for: a variant whose lists are not page-checked
    bool render_only = false;  // ... and no relation checked
    std::string coverage;  // a file the coverage report is also written to
    bool floors = false;   // the fixed-seed run: fail when a named group falls below its floor
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool has_value = i + 1 < argc;
        if (a == "--seed" && has_value) seed = std::strtoull(argv[++i], nullptr, 10);
        else if (a == "--count" && has_value) count = std::atol(argv[++i]);
        else if (a == "--minutes" && has_value) minutes = std::atof(argv[++i]);
        else if (a == "--out" && has_value) out = argv[++i];
        else if (a == "--replay" && has_value) replay = argv[++i];
        else if (a == "--case" && has_value) only = std::atol(argv[++i]);
        else if (a == "--render") render = true;
        else if (a == "--no-page-check") page_check = false;
        else if (a == "--no-page-check-for" && has_value) page_check_not_for = argv[++i];
        else if (a == "--render-only") render = render_only = true;
        else if (a == "--coverage" && has_value) coverage = argv[++i];
        else if (a == "--floors") floors = true;
        else if (a == "--only" && has_value) variant_only = argv[++i];
        else {
            std::fprintf(stderr, "usage: stegblech_sweep [--seed S] [--count N | --minutes M | --case I] [--out DIR] "
                                 "[--render | --render-only] [--no-page-check] [--no-page-check-for 160|162|163|job] [--coverage FILE] [--floors] [--only 160|162|163|job] | --replay DIR\n");
            return 2;
        }
    }
    if (!variant_only.empty() && variant_only != "160" && variant_only != "162" && variant_only != "163" &&
        variant_only != "job") {
        std::fprintf(stderr, "stegblech_sweep: --only 160, 162, 163 oder job, nicht %s\n", variant_only.c_str());
        return 2;
    }
    char dram[] = "/tmp/stegblech-sweep-dram-XXXXXX";
    if (mkdtemp(dram) == nullptr) return 2;
    Sweep_Set_Up(STEGBLECH_SOURCE_DIR, dram);
    int code = 0;
    if (!replay.empty()) {
        code = Replay(replay);
    } else {
        std::printf("sweep: seed %llu, %s\n", static_cast<unsigned long long>(seed),
                    minutes > 0 ? (std::to_string(minutes) + " minutes").c_str() : (std::to_string(count) + " cases").c_str());
        std::fflush(stdout);
        const auto start = std::chrono::steady_clock::now();
        long index = 0, failed = 0;
        long run = 0;  // cases run (with --only those of its variant, counted by --count)
        int continuity_sweeps = 0;
        for (index = only >= 0 ? only : 0;; ++index) {
            if (only >= 0 && index > only) break;
            if (minutes > 0) {
                const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                if (spent > minutes * 60.0) break;
            } else if (only < 0 && run >= count) {
                break;
            }
            if (!variant_only.empty() && only < 0 && Sweep_Variant_Of(index) != variant_only) continue;
            ++run;
            // Every fourth case a connection job, the others positions of the three variants.
            const bool job_case = Sweep_Variant_Of(index) == "job";
            const SweepCase c = job_case ? SweepCase{} : Sweep_Generate(seed, index);
            const SweepJobCase j = job_case ? Sweep_Generate_Job(seed, index) : SweepJobCase{};
            Sweep_Coverage_Case(job_case ? "job" : std::to_string(c.application), job_case ? j.groups : c.groups,
                                "case " + std::to_string(index));
            std::string base_list;
            const SweepMaker make = [&](PositionRecord* r) { return Sweep_Build_Record(c, r); };
            const SweepJobMaker make_job = [&](ConnectionJobRecord* job) { j.build(job); return true; };
            std::vector<SweepViolation> violations;
            if (render_only) {
                // the case's own list alone, its outcome counted
                if (job_case) {
                    SweepJobResult result;
                    if (Sweep_Calculate_Job(make_job, {}, &result))
                        Sweep_Coverage_Job_Outcome(result, result.refused ? Get_Connection_Job_Refusal() : nullptr);
                    base_list = result.list;
                } else {
                    const SweepResult result = Sweep_Result_Of(make, {});
                    Sweep_Coverage_Outcome(result);
                    base_list = result.list;
                }
            } else {
                violations = job_case ? Sweep_Check_Job_Relations(make_job, &base_list)
                                      : Sweep_Check_Relations(c.application, make, &base_list);
            }
            if (render) {
                const bool not_for = !page_check_not_for.empty() && Sweep_Variant_Of(index) == page_check_not_for;
                Sweep_Check_Rendering(base_list,
                                      !page_check ? "switched off (--no-page-check)"
                                      : not_for   ? "switched off for the variant (--no-page-check-for)"
                                                  : nullptr,
                                      violations);
            }
            // Every 160th position and job (and a case run alone) also sweeps its inputs across
            // the clauses' limits (some 25 to 40 calculations each).
            // A run of a given count (the test run's) leaves out the eigenvalue tool's positions.
            if (!render_only && !job_case && (index % 160 == 0 || only >= 0))
                for (auto& v : Sweep_Check_Continuity(make, &continuity_sweeps, minutes <= 0 && only < 0))
                    violations.push_back(std::move(v));
            if (!render_only && job_case && (index % 160 == 3 || only >= 0))
                for (auto& v : Sweep_Check_Job_Continuity(make_job, &continuity_sweeps))
                    violations.push_back(std::move(v));
            if (violations.empty() && only < 0) continue;
            failed += !violations.empty();
            const std::string kind = job_case ? "job" : std::to_string(c.application);
            Report("case " + std::to_string(index) + " (" + kind + ": " + (job_case ? j.description : c.description) + ")",
                   violations);
            if (!out.empty()) {
                const std::string stem = out + "/" + kind + "_" + std::to_string(seed) + "_" + std::to_string(index);
                if (job_case) {
                    ConnectionJobRecord job;
                    Init_Connection_Job(&job);
                    j.build(&job);
                    Sweep_Write_Job(&job, stem + ".job");
                    Free_Connection_Job(&job);
                } else {
                    PositionRecord r{};
                    if (Sweep_Build_Record(c, &r)) Sweep_Write_Position(&r, stem + ".INP");
                    Free_Position_Record(&r);
                }
                Write_Text(stem + ".OLI", base_list);
                for (const auto& v : violations) {
                    if (!v.list.empty()) Write_Text(stem + "." + Relation_File_Name(v.relation) + ".OLI", v.list);
                    if (!v.list_before.empty())
                        Write_Text(stem + "." + Relation_File_Name(v.relation) + ".before.OLI", v.list_before);
                }
                if (FILE* f = std::fopen((stem + ".txt").c_str(), "w")) {
                    std::fprintf(f, "%s: %s\n", kind.c_str(), job_case ? j.description.c_str() : c.description.c_str());
                    for (const auto& v : violations) std::fprintf(f, "%s: %s\n", v.relation.c_str(), v.detail.c_str());
                    std::fclose(f);
                }
            }
            std::fflush(stdout);
        }
        std::printf("sweep: seed %llu, %ld cases (%d inputs swept for continuity), %ld broke a relation\n",
                    static_cast<unsigned long long>(seed), run, continuity_sweeps, failed);
        code = failed == 0 ? 0 : 1;
        Sweep_Coverage_Print(stdout);
        FILE* kept = coverage.empty() ? nullptr : std::fopen(coverage.c_str(), "w");
        if (kept != nullptr) Sweep_Coverage_Print(kept);
        if (floors) {
            const int below = Sweep_Coverage_Floors(Fixed_Seed_Floors(variant_only), stdout);
            if (kept != nullptr) Sweep_Coverage_Floors(Fixed_Seed_Floors(variant_only), kept);
            std::printf("sweep: %d coverage floors not reached\n", below);
            if (below > 0) code = 1;
        }
        if (kept != nullptr) std::fclose(kept);
    }
    std::error_code ignored;
    std::filesystem::remove_all(dram, ignored);
    return code;
}
